#pragma once
// MySimpleAdController: the ad facade game code calls. This is its first piece: the loading
// screen's app-open ad and the banner. Until the ads layer stands, no provider has started, so
// no app-open ad is ever ready and the banner is only recorded as wanted.

#include <string>

#include "foundation/singletons/singleton_component.h"

namespace Kestal::Ads::ScenarioExample {

class MySimpleAdController : public Kestal::Core::SingletonComponent<MySimpleAdController> {
 public:
  std::string DefaultAppOpenAdUnitId = "house-appopen";
  bool isBannerShowing = false;

  // Whether the primary mediation provider's SDK reports itself initialised.
  static bool PrimarySdkInitialized();
  bool CanShowAppOpenAd(const std::string& adUnitId) const;
  static void MyShowAppOpenAd();
  static void MyShowBanner();
};

}  // namespace Kestal::Ads::ScenarioExample

using Kestal::Ads::ScenarioExample::MySimpleAdController;
