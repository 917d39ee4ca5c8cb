#pragma once
// The one way both local ad SDKs put a full-screen ad up: the engine is paused (the game hears a
// pause, as when a phone's ad covers the app), the installed screens draw the creative, and the
// close resumes it. One full-screen ad is up at a time. Without installed screens the ad opens
// and closes at once, unwatched.
//
// The reports come from the screens' own calls, on the main thread, while the engine is paused;
// the SDKs pass them on in a later frame. `opened` comes once, before `clicked` (any number of
// times) and `closed` (once; `rewardEarned` when a rewarded ad was watched to its end).
// Main thread.

#include <functional>
#include <string>

#include "platform/local/house_screens.h"

namespace platform::local {

struct FullScreenReports {
  std::function<void()> opened, clicked;
  std::function<void(bool rewardEarned)> closed;
};

// False, showing nothing and reporting nothing, while another full-screen ad is up.
bool ShowFullScreenAd(HouseAdFormat format, const std::string& unit, const HouseCreative& creative,
                      FullScreenReports reports);
bool FullScreenAdUp();
// Forgets the ad that is up: its later reports are dropped, and the next show may go ahead.
void ResetFullScreenAd();

}  // namespace platform::local
