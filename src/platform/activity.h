#pragma once
// The platform's application activity: its UI thread, and the system screens it can open.

#include <functional>
#include <string>

namespace platform {

class ActivityBridge {
 public:
  virtual ~ActivityBridge() = default;
  // Runs `action` on the platform's UI thread.
  virtual void RunOnUiThread(std::function<void()> action) = 0;
  // Opens the system's Wi-Fi settings (logged where the platform has none).
  virtual void OpenWifiSettings() = 0;
  // Opens an http or https address in the system's browser; false for any other address or
  // when there is no browser.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// The bridge of this platform.
ActivityBridge& Activity();

}  // namespace platform
