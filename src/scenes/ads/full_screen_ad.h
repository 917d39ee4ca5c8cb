#pragma once
// FullScreenAd: one house ad over the whole screen. App-open and interstitial ads can be closed
// at once. A rewarded ad counts kRewardedSeconds down on a ring before its close button comes;
// until then an early close button asks whether to leave without the reward, and the count
// stands while it asks. Every ad is marked "Ad"; its call to action reports a click.
//
// The screen is drawn over a paused game, where no hook of a component runs: its owner calls
// Tick every frame with ScreenSeconds(). The first Tick reports it opened; a close reports it
// closed once (watched to the end: always for other formats, for a rewarded ad only after its
// count), after the ad has left the screen. Main thread.

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/local/house_screens.h"

namespace scenes::ads {

class FullScreenAd : public engine::Component {
 public:
  static constexpr float kRewardedSeconds = platform::local::HouseScreens::kRewardedSeconds;

  void Tick(double now);
  // Takes the ad down and reports it closed; later calls do nothing.
  void Close();
  bool Closed() const { return closed_; }
  bool Watched() const { return watched_; }
  float SecondsLeft() const;

 private:
  friend FullScreenAd& BuildFullScreenAd(engine::SceneObject&, platform::local::HouseAdFormat,
                                         const platform::local::HouseCreative&, platform::local::FullScreenHandlers);
  void Ask(bool asking);
  void Earned();

  platform::local::HouseAdFormat format_ = platform::local::HouseAdFormat::Interstitial;
  platform::local::FullScreenHandlers handlers_;
  engine::Ref<engine::SceneObject> close_, earlyClose_, countdown_, question_;
  engine::Ref<engine::UiImage> ring_;
  engine::Ref<engine::Text> seconds_, status_;
  bool opened_ = false, closed_ = false, watched_ = false, asking_ = false;
  double last_ = 0, watchedSeconds_ = 0;
};

// Builds the ad, named "Ad", stretched over `canvas`.
FullScreenAd& BuildFullScreenAd(engine::SceneObject& canvas, platform::local::HouseAdFormat format,
                                const platform::local::HouseCreative& creative,
                                platform::local::FullScreenHandlers handlers);

}  // namespace scenes::ads
