#pragma once
// The two ad SDKs that the providers sit on: the platform's own unless a test installed others.
// Install before the providers start and uninstall (InstallAdSdks({})) after they are gone.
// Main thread only.

#include "platform/ads/mediation_sdk.h"
#include "platform/ads/mobile_ads_sdk.h"

namespace Kestal::Ads {

struct AdSdks {
  platform::ads::MediationSdk* mediation = nullptr;
  platform::ads::MobileAdsSdk* mobileAds = nullptr;
};

// Members left empty fall back to the platform's SDKs.
void InstallAdSdks(AdSdks sdks);
platform::ads::MediationSdk& MediationPort();
platform::ads::MobileAdsSdk& MobileAdsPort();

}  // namespace Kestal::Ads
