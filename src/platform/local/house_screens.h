#pragma once
// What the local services need drawn: the house ads, the consent and privacy-options forms and
// the mediation debugger. The game's scenes draw them in the game's style and install themselves
// here at start; the services only decide what is shown and report what the player did.
//
// Full-screen ads: while one is up the application is paused (the engine gets a pause report
// when it opens and a resume when it closes, as on a phone), so a screen counts its time from the
// frames it is drawn in, not from the game's clocks. Without installed screens (tests that want
// none) a full-screen ad opens and closes at once, unwatched, and a form answers "no".
// Main thread.

#include <functional>
#include <string>
#include <vector>

namespace platform::local {

enum class HouseAdFormat { AppOpen, Banner, Interstitial, MRec, Native, Rewarded };

// One of the game's own advertisements, drawn with the given texts and colours.
struct HouseCreative {
  std::string id;            // stable name, e.g. "stylist_pass"
  std::string title, body, callToAction, advertiser;
  unsigned colour = 0xff6fb5;  // the creative's main colour, 0xRRGGBB
};

struct FullScreenHandlers {
  std::function<void()> onOpened, onClicked;
  // `watchedToEnd`: a rewarded ad stayed up through its countdown; always true for other formats.
  std::function<void(bool watchedToEnd)> onClosed;
};

enum class ViewPlace { Top, Bottom, Centre, Custom };

struct DebuggerRow {
  std::string provider, format, unit, state;  // state e.g. "loading", "ready 0.012 USD", "failed 204"
};

class HouseScreens {
 public:
  static constexpr float kRewardedSeconds = 5;

  virtual ~HouseScreens() = default;
  virtual void ShowFullScreen(HouseAdFormat format, const std::string& unit, const HouseCreative& creative,
                              FullScreenHandlers handlers) = 0;
  // A banner or MRec view for `unit`; showing again replaces its creative. `onClicked` when touched.
  virtual void ShowView(HouseAdFormat format, const std::string& unit, const HouseCreative& creative, ViewPlace place,
                        std::function<void()> onClicked) = 0;
  virtual void HideView(const std::string& unit) = 0;
  // The consent form: `onAnswer(true)` when the player consents.
  virtual void ShowConsentForm(bool privacyOptions, std::function<void(bool consented)> onAnswer) = 0;
  virtual void ShowDebugger(std::vector<DebuggerRow> rows) = 0;
};

// The installed screens, or null.
HouseScreens* Screens();
void InstallScreens(HouseScreens* screens);  // null uninstalls

}  // namespace platform::local
