#pragma once
// The platform's application activity: its UI thread.

#include <functional>

namespace platform {

class ActivityBridge {
 public:
  virtual ~ActivityBridge() = default;
  // Runs `action` on the platform's UI thread.
  virtual void RunOnUiThread(std::function<void()> action) = 0;
};

// The bridge of this platform.
ActivityBridge& Activity();

}  // namespace platform
