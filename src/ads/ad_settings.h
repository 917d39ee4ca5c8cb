#pragma once
// AdSettings: the ad layer's build settings (tables/AdSettings.json): the default unit id of
// every format and platform, the mediation SDK's key and where banners are placed. The key is
// never logged. A missing table leaves the defaults below; a banner place that is not one of
// "TopCenter", "BottomCenter", "Centered" is logged as an error and read as "BottomCenter".
// Main thread only.

#include <string>

#include "foundation/settings/singleton_data_asset.h"
#include "platform/ads/mediation_sdk.h"

namespace Kestal::Ads {

struct AdSettingsValues {
  std::string androidDefaultAppOpenAdUnitId = "house-appopen";
  std::string androidDefaultBannerAdUnitId = "house-banner";
  std::string androidDefaultInterAdUnitId = "house-inter";
  std::string androidDefaultMRecAdUnitId = "house-mrec";
  std::string androidDefaultNativeAdUnitId = "house-native";
  std::string androidDefaultRewardedAdUnitId = "house-rewarded";
  std::string iosDefaultAppOpenAdUnitId = "house-appopen";
  std::string iosDefaultBannerAdUnitId = "house-banner";
  std::string iosDefaultInterAdUnitId = "house-inter";
  std::string iosDefaultMRecAdUnitId = "house-mrec";
  std::string iosDefaultNativeAdUnitId = "house-native";
  std::string iosDefaultRewardedAdUnitId = "house-rewarded";
  std::string mediationSdkKey;
  std::string bannerPosition = "BottomCenter";

  platform::ads::BannerPosition BannerPlace() const;
};

class AdSettings : public Core::SingletonDataAsset<AdSettings>, public AdSettingsValues {
 public:
  // The table's values, or the defaults when there is none.
  static const AdSettingsValues& Current();

  static auto Fields() {
    return std::tuple{JSON_FIELD(AdSettings, androidDefaultAppOpenAdUnitId),
                      JSON_FIELD(AdSettings, androidDefaultBannerAdUnitId),
                      JSON_FIELD(AdSettings, androidDefaultInterAdUnitId),
                      JSON_FIELD(AdSettings, androidDefaultMRecAdUnitId),
                      JSON_FIELD(AdSettings, androidDefaultNativeAdUnitId),
                      JSON_FIELD(AdSettings, androidDefaultRewardedAdUnitId),
                      JSON_FIELD(AdSettings, iosDefaultAppOpenAdUnitId),
                      JSON_FIELD(AdSettings, iosDefaultBannerAdUnitId),
                      JSON_FIELD(AdSettings, iosDefaultInterAdUnitId),
                      JSON_FIELD(AdSettings, iosDefaultMRecAdUnitId),
                      JSON_FIELD(AdSettings, iosDefaultNativeAdUnitId),
                      JSON_FIELD(AdSettings, iosDefaultRewardedAdUnitId),
                      JSON_FIELD(AdSettings, mediationSdkKey),
                      JSON_FIELD(AdSettings, bannerPosition)};
  }
};

}  // namespace Kestal::Ads
