#pragma once
// AdsMediation: connects one ad SDK to the ads manager. A provider is a component on its own
// scene object, activated by the ads manager once consent has been given; its start routine
// starts the SDK and reports through OnInitSucceedHandler (which announces the provider to the
// ads manager) or OnInitFailedHandler.
//
// Start-up gate: every load and show routine of a provider first runs the base routine of the
// same operation. It waits, a poll step (the manager's real-time waitInterval) at a time, until
// the provider's start-up has finished; it then lets the request through, or, after a failed
// start, reports the refusal through the format's load-failed callback (not for app-open loads)
// and throws Exception::BaseException, which cancels the request. Banner and MRec hides are
// never delayed or refused.
//
// The gates run on the main thread; providers raise their callbacks on the thread their SDK
// reports on.

#include <functional>
#include <string>

#include "ads/ad_event_callbacks.h"
#include "ads/ad_format.h"
#include "ads/native_ad_view.h"
#include "foundation/services/service_manager.h"

namespace Kestal::Ads {

class AdsMediation : public Core::ServiceManager {
 public:
  using Action = std::function<void()>;

  AdEventCallbacks AppOpenCallbacks, BannerCallbacks, InterCallbacks, MRecCallbacks, NativeCallbacks, RewardedAdCallbacks;

  AdEventCallbacks& Callbacks(AdFormat format);
  // The provider's class with its namespaces, as the ads manager logs it.
  std::string FullClassName() const;

  void OnInitSucceedHandler() override;
  virtual void SetupAds();

  virtual void SetupAppOpenAds() = 0;
  virtual bool IsAppOpenAdReady(const std::string& adUnitId) = 0;
  virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;
  virtual engine::Routine LoadAppOpenAd(std::string adUnitId);
  virtual void SetupBannerAds() = 0;
  virtual engine::Routine ShowBanner(std::string adUnitId, bool isShow);
  virtual void SetupInterAds() = 0;
  virtual bool IsInterAdReady(const std::string& adUnitId) = 0;
  virtual void ShowInterAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual engine::Routine LoadInterAd(std::string adUnitId);
  virtual void SetupMRecAds() = 0;
  virtual engine::Routine ShowMRec(std::string adUnitId, bool isShow);
  virtual void SetupNativeAds() = 0;
  virtual engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId, Action onLoaded,
                                       Action onLoadFailed);
  virtual void SetupRewardedAds() = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual engine::Routine LoadRewardedAd(std::string adUnitId);

  // The full-screen operations by format (app-open, interstitial, rewarded only).
  bool IsAdReady(AdFormat format, const std::string& adUnitId);
  void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement);
  engine::Routine LoadAd(AdFormat format, std::string adUnitId);

 protected:
  // The start-up gate of `format`'s load (or, for banner and MRec, show) operation.
  engine::Routine Gate(AdFormat format, std::string adUnitId);
};

}  // namespace Kestal::Ads
