#pragma once
// LevelPlayMediation: a provider whose service is not connected. Its start-up begins and never
// reports, so it stays Starting for the run: its gated requests (banner shows, interstitial and
// rewarded loads) wait in the start-up gate for ever, every unit answers not ready, and
// app-open and native requests are dropped with a warning (a native one fails at once).

#include <mutex>
#include <string>

#include "ads/ads_mediation.h"

namespace Kestal::Ads {

enum class BannerType { BANNER = 0, MREC = 1 };
enum class BannerSize { BANNER = 0, LARGE = 1, SMART = 2 };

class LevelPlayMediation : public AdsMediation {
 public:
  // Scene data for the service; nothing reads it while the service is not connected.
  BannerType currentBannerType = BannerType::BANNER;
  bool isCustomBannerSize = false;
  BannerSize bannerSize = BannerSize::BANNER;
  int bannerSizeX = 320, bannerSizeY = 50;
  std::string sdkKey;
  bool isRewardedVideoManualAPI = false;

  engine::Routine OnFirstFrame() override { return ServiceManager::OnFirstFrame(); }
  void OnQuit() override;

  void SetupAppOpenAds() override {}
  bool IsAppOpenAdReady(const std::string&) override { return false; }
  void ShowAppOpenAd(const std::string& adUnitId) override;
  engine::Routine LoadAppOpenAd(std::string adUnitId) override;
  void SetupBannerAds() override {}
  void SetupInterAds() override {}
  bool IsInterAdReady(const std::string&) override { return false; }
  void ShowInterAd(const std::string&, const std::string&) override {}
  void SetupMRecAds() override {}
  engine::Routine ShowMRec(std::string, bool) override { return {}; }
  void SetupNativeAds() override {}
  engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId, Action onLoaded,
                               Action onLoadFailed) override;
  void SetupRewardedAds() override {}
  bool IsRewardedAdReady(const std::string&) override { return false; }
  void ShowRewardedAd(const std::string&, const std::string&) override {}

 private:
  std::mutex _bannerLock;
};

}  // namespace Kestal::Ads
