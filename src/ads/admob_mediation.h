#pragma once
// AdmobMediation: the secondary provider, over the mobile-ads SDK. It holds one loaded ad per
// full-screen format itself (a load destroys the previous one first), subscribes to each ad's
// own events when it receives it, converts paid reports (micros) into revenue records, creates
// one banner view on the first banner show, and is the only provider of native ads. MRec is
// not served: ShowMRec throws std::logic_error at once.
//
// An app-open ad stops counting as ready TIMEOUT after its load, on the device's calendar.
//
// Threads: the SDK is asked to raise its events on the main thread. When it raises them
// elsewhere, load outcomes and the start-up report are handed to the main thread (they change
// the held ads and start work there); an ad's own events are raised where they arrive. Native
// loads keep their loader -> view entry in viewsMap until the loader reports; viewsMap is
// guarded by its own lock, and rendering into a view is always posted to the main thread.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ads/ads_mediation.h"
#include "engine/time/calendar.h"
#include "platform/ads/mobile_ads_sdk.h"

namespace Kestal::Ads {

struct AdmobFullScreenRow;

class AdmobMediation : public AdsMediation {
 public:
  static constexpr std::int64_t TIMEOUT = 4 * 60 * 60;  // seconds an app-open ad stays ready

  std::shared_ptr<platform::ads::FullScreenAd> _appOpenAd;
  engine::DateTime appOpenAdExpireTime;
  std::shared_ptr<platform::ads::BannerView> _bannerView;
  bool raiseAdEventsOnMainThread = true;
  bool iOSAppPauseOnBackground = true;
  std::shared_ptr<platform::ads::FullScreenAd> _interAd;
  std::shared_ptr<platform::ads::FullScreenAd> _rewardedAd;

  engine::Routine OnFirstFrame() override;
  void OnQuit() override;
  void OnDestroyed() override;

  // Every format subscribes to the ad object it receives instead.
  void SetupAppOpenAds() override {}
  void SetupBannerAds() override {}
  void SetupInterAds() override {}
  void SetupMRecAds() override {}
  void SetupNativeAds() override {}
  void SetupRewardedAds() override {}

  bool IsAppOpenAdReady(const std::string& adUnitId) override;
  void ShowAppOpenAd(const std::string& adUnitId) override;
  engine::Routine LoadAppOpenAd(std::string adUnitId) override { return LoadFullScreen(AdFormat::AppOpen, adUnitId); }
  engine::Routine ShowBanner(std::string adUnitId, bool isShow) override;
  bool IsInterAdReady(const std::string& adUnitId) override;
  void ShowInterAd(const std::string& adUnitId, const std::string& placement) override;
  engine::Routine LoadInterAd(std::string adUnitId) override { return LoadFullScreen(AdFormat::Inter, adUnitId); }
  engine::Routine ShowMRec(std::string adUnitId, bool isShow) override;
  engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId, Action onLoaded,
                               Action onLoadFailed) override;
  bool IsRewardedAdReady(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
  engine::Routine LoadRewardedAd(std::string adUnitId) override { return LoadFullScreen(AdFormat::Rewarded, adUnitId); }

  // The revenue record of a paid report: micros turned into currency units.
  static AdRevenueInfo GetAdRevenueInfo(const platform::ads::AdValue& adValue, const std::string& adUnitId,
                                        const std::string& adFormat);
  // Native loads waiting for their loader's report.
  std::size_t PendingNativeLoads() const;

 private:
  struct NativeLoad {
    std::shared_ptr<platform::ads::NativeAdLoader> loader;
    engine::Ref<NativeAdView> view;
  };

  engine::Routine LoadFullScreen(AdFormat format, std::string adUnitId);
  void OnFullScreenLoaded(const AdmobFullScreenRow& row, const std::string& adUnitId,
                          std::shared_ptr<platform::ads::FullScreenAd> ad, const platform::ads::AdError* error);
  void Hold(const AdmobFullScreenRow& row, const std::string& adUnitId, std::shared_ptr<platform::ads::FullScreenAd> ad);
  void DestroyHeld(const AdmobFullScreenRow& row);
  bool Ready(const std::shared_ptr<platform::ads::FullScreenAd>& ad) const { return ad && ad->CanShowAd(); }
  void OnInitialized(const platform::ads::InitializationStatus* status);

  void OnNativeLoaded(platform::ads::NativeAdLoader* loader, const std::string& adUnitId,
                      std::shared_ptr<platform::ads::NativeAd> nativeAd);
  std::optional<NativeLoad> TakeNativeLoad(platform::ads::NativeAdLoader* loader);
  void OnRegisterNativeAdViewFailed(const std::string& adUnitId, const std::string& viewName);

  mutable std::mutex viewsLock_;
  std::map<platform::ads::NativeAdLoader*, NativeLoad> viewsMap;
};

}  // namespace Kestal::Ads
