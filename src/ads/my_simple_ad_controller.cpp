#include "ads/my_simple_ad_controller.h"

#include "engine/core/log.h"

namespace Kestal::Ads::ScenarioExample {

bool MySimpleAdController::PrimarySdkInitialized() { return false; }

bool MySimpleAdController::CanShowAppOpenAd(const std::string&) const { return false; }

void MySimpleAdController::MyShowAppOpenAd() {
  auto& facade = Instance();
  if (!facade.CanShowAppOpenAd(facade.DefaultAppOpenAdUnitId)) return;
}

void MySimpleAdController::MyShowBanner() { Instance().isBannerShowing = true; }

}  // namespace Kestal::Ads::ScenarioExample
