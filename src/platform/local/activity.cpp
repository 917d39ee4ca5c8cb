#include "platform/activity.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace platform {
namespace {

// On the desktop the window's thread is the main thread, and the one UI thread there is; the
// action runs on the calling thread, which is where the callers are.
class LocalActivity final : public ActivityBridge {
 public:
  void RunOnUiThread(std::function<void()> action) override { action(); }

  void OpenWifiSettings() override { engine::log::Info("Activity: this desktop has no Wi-Fi settings screen to open"); }

  bool OpenUrl(const std::string& url) override {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
      engine::log::Warn("Activity: not an http or https address, not opened");
      return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
  }
};

}  // namespace

ActivityBridge& Activity() {
  static LocalActivity activity;
  return activity;
}

}  // namespace platform
