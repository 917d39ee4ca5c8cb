#include "platform/activity.h"

namespace platform {
namespace {

// On the desktop the window's thread is the main thread, and the one UI thread there is; the
// action runs on the calling thread, which is where the callers are.
class LocalActivity final : public ActivityBridge {
 public:
  void RunOnUiThread(std::function<void()> action) override { action(); }
};

}  // namespace

ActivityBridge& Activity() {
  static LocalActivity activity;
  return activity;
}

}  // namespace platform
