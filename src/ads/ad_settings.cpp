/*
 * Supplies the loaded table or static defaults, and turns the banner text into the platform's
 * enum.
 */
#include "ads/ad_settings.h"

namespace Kestal::Ads {

const AdSettingsValues& AdSettings::Current() {
  if (const AdSettings* table = Instance()) return *table;
  static const AdSettingsValues defaults;
  return defaults;
}

platform::ads::BannerPosition AdSettingsValues::BannerPlace() const {
  using P = platform::ads::BannerPosition;
  if (bannerPosition == "TopCenter") return P::TopCenter;
  if (bannerPosition == "Centered") return P::Centered;
  // Matching is exact: "topcenter" logs the error and gives BottomCenter.
  if (bannerPosition != "BottomCenter")
    engine::log::Error("AdSettings.json: bannerPosition: \"{}\" is not a banner place", bannerPosition);
  return P::BottomCenter;
}

}  // namespace Kestal::Ads
