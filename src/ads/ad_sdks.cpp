/*
 * Keeps the installed SDK pointers in one static; each port falls back on its own, so a test can
 * replace just one.
 */
#include "ads/ad_sdks.h"

namespace Kestal::Ads {
namespace {
AdSdks& Installed() {
  static AdSdks sdks;
  return sdks;
}
}  // namespace

void InstallAdSdks(AdSdks sdks) { Installed() = sdks; }

platform::ads::MediationSdk& MediationPort() {
  return Installed().mediation ? *Installed().mediation : platform::ads::Mediation();
}
platform::ads::MobileAdsSdk& MobileAdsPort() {
  return Installed().mobileAds ? *Installed().mobileAds : platform::ads::MobileAds();
}

}  // namespace Kestal::Ads
