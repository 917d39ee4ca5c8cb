#pragma once
// MaxMediation: the primary provider, over the ad-mediation SDK, which keeps the loaded ads
// itself. It starts the SDK, forwards each format's SDK callbacks into its callback bundles, and
// turns loads and shows into SDK calls behind the start-up gate. It serves no native ads.
//
// A load for a unit the SDK already holds ready reports the unit loaded at once instead of
// asking the SDK, so that every load ends in exactly one outcome. Banners and MRecs are
// created once (CreateBannerView, CreateMRecView) and then only shown and hidden; their views
// load by themselves. The SDK reports on the main thread; this provider forwards synchronously.

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ads/ads_mediation.h"
#include "platform/ads/mediation_sdk.h"

namespace Kestal::Ads {

class MaxMediation : public AdsMediation {
 public:
  std::optional<platform::ads::BannerPosition> bannerPosition;  // unset: the ad settings' banner place
  std::string sdkKey;                                           // empty: the ad settings' key; never logged
  bool isCustomMRecPos = false;
  platform::ads::BannerPosition mRecPosition = platform::ads::BannerPosition::Centered;
  glm::vec2 mRecCustomPos{0, 0};

  engine::Routine OnFirstFrame() override;

  void SetupAppOpenAds() override { Forward(AdFormat::AppOpen); }
  bool IsAppOpenAdReady(const std::string& adUnitId) override;
  void ShowAppOpenAd(const std::string& adUnitId) override;
  engine::Routine LoadAppOpenAd(std::string adUnitId) override { return LoadFullScreen(AdFormat::AppOpen, adUnitId); }
  void SetupBannerAds() override { Forward(AdFormat::Banner); }
  engine::Routine ShowBanner(std::string adUnitId, bool isShow) override {
    return ShowView(AdFormat::Banner, adUnitId, isShow);
  }
  void SetupInterAds() override { Forward(AdFormat::Inter); }
  bool IsInterAdReady(const std::string& adUnitId) override;
  void ShowInterAd(const std::string& adUnitId, const std::string& placement) override;
  engine::Routine LoadInterAd(std::string adUnitId) override { return LoadFullScreen(AdFormat::Inter, adUnitId); }
  void SetupMRecAds() override { Forward(AdFormat::MRec); }
  engine::Routine ShowMRec(std::string adUnitId, bool isShow) override {
    return ShowView(AdFormat::MRec, adUnitId, isShow);
  }
  void SetupNativeAds() override {}
  engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId, Action onLoaded,
                               Action onLoadFailed) override;
  void SetupRewardedAds() override { Forward(AdFormat::Rewarded); }
  bool IsRewardedAdReady(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
  engine::Routine LoadRewardedAd(std::string adUnitId) override { return LoadFullScreen(AdFormat::Rewarded, adUnitId); }

  // Creates the unit's banner at bannerPosition with the given background colour.
  void CreateBannerView(const std::string& adUnitId, glm::vec4 backgroundColor);
  // Creates the unit's MRec view at mRecCustomPos when isCustomMRecPos, else at mRecPosition.
  void CreateMRecView(const std::string& adUnitId);

 private:
  void Forward(AdFormat format);
  engine::Routine LoadFullScreen(AdFormat format, std::string adUnitId);
  engine::Routine ShowView(AdFormat format, std::string adUnitId, bool isShow);
  void OnSdkInitialized(const platform::ads::MediationConfiguration& configuration);
};

}  // namespace Kestal::Ads
