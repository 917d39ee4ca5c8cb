#pragma once
// AdController<T>: the base of the game's ad facade. It owns the default unit id of every
// format (the Android ids of the ad settings; the iOS ids are kept but never used) and, at its
// first frame, registers the four listeners that the facade's pacing needs: provider ready,
// app-open closed, interstitial closed and reward earned. The close and reward listeners may
// be called on any thread. Main thread otherwise.

#include <functional>
#include <string>

#include "ads/ad_records.h"
#include "ads/ad_settings.h"
#include "ads/ads_manager.h"
#include "foundation/singletons/singleton_component.h"

namespace Kestal::Ads {

// A value that everyone may read and only its owner may write.
template <class V, class Owner>
class Readable {
 public:
  operator const V&() const { return value_; }
  const V& Get() const { return value_; }

 private:
  friend Owner;
  Readable& operator=(V value) {
    value_ = std::move(value);
    return *this;
  }
  V value_{};
};

template <class T>
class AdController : public Core::SingletonComponent<T> {
 public:
  using Action = std::function<void()>;
  using Id = Readable<std::string, AdController>;

  // Empty ids are taken from the ad settings at the first frame.
  std::string androidDefaultAppOpenAdUnitId, androidDefaultBannerAdUnitId, androidDefaultInterAdUnitId,
      androidDefaultMRecAdUnitId, androidDefaultNativeAdUnitId, androidDefaultRewardedAdUnitId;
  std::string iosDefaultAppOpenAdUnitId, iosDefaultBannerAdUnitId, iosDefaultInterAdUnitId, iosDefaultMRecAdUnitId,
      iosDefaultNativeAdUnitId, iosDefaultRewardedAdUnitId;

  Id DefaultAppOpenAdUnitId, DefaultBannerAdUnitId, DefaultInterAdUnitId, DefaultMRecAdUnitId, DefaultNativeAdUnitId,
      DefaultRewardedAdUnitId;

  engine::Routine OnFirstFrame() override {
    StartAdController();
    return {};
  }

  virtual void OnAdsMediationReadyHandler(AdsMediation* mediation) = 0;
  virtual bool CanShowAppOpenAd(const std::string& adUnitId) = 0;
  virtual bool ShowAppOpenAd(const std::string& adUnitId) = 0;
  virtual void OnAppOpenAdClose(const AdReportInfo& report) = 0;
  virtual bool CanShowInterAd(const std::string& adUnitId) = 0;
  virtual bool ShowInterAd(const std::string& placement, const std::string& adUnitId, Action preShowAction) = 0;
  virtual void OnInterAdClosed(const AdReportInfo& report) = 0;
  virtual bool CanShowRewardedAd(const std::string& adUnitId) = 0;
  virtual bool ShowRewardedAd(const std::string& placement, const std::string& adUnitId, Action successAction,
                              Action preShowAction) = 0;
  virtual void OnRewardedAdReceivedReward(const AdReportInfo& report) = 0;

 protected:
  // The base part of the first frame, in one step.
  void StartAdController() {
    const AdSettingsValues& s = AdSettings::Current();
    std::pair<std::string*, const std::string*> android[] = {
        {&androidDefaultAppOpenAdUnitId, &s.androidDefaultAppOpenAdUnitId},
        {&androidDefaultBannerAdUnitId, &s.androidDefaultBannerAdUnitId},
        {&androidDefaultInterAdUnitId, &s.androidDefaultInterAdUnitId},
        {&androidDefaultMRecAdUnitId, &s.androidDefaultMRecAdUnitId},
        {&androidDefaultNativeAdUnitId, &s.androidDefaultNativeAdUnitId},
        {&androidDefaultRewardedAdUnitId, &s.androidDefaultRewardedAdUnitId},
        {&iosDefaultAppOpenAdUnitId, &s.iosDefaultAppOpenAdUnitId},
        {&iosDefaultBannerAdUnitId, &s.iosDefaultBannerAdUnitId},
        {&iosDefaultInterAdUnitId, &s.iosDefaultInterAdUnitId},
        {&iosDefaultMRecAdUnitId, &s.iosDefaultMRecAdUnitId},
        {&iosDefaultNativeAdUnitId, &s.iosDefaultNativeAdUnitId},
        {&iosDefaultRewardedAdUnitId, &s.iosDefaultRewardedAdUnitId}};
    for (auto& [mine, setting] : android)
      if (mine->empty()) *mine = *setting;
    DefaultAppOpenAdUnitId = androidDefaultAppOpenAdUnitId;
    DefaultBannerAdUnitId = androidDefaultBannerAdUnitId;
    DefaultInterAdUnitId = androidDefaultInterAdUnitId;
    DefaultMRecAdUnitId = androidDefaultMRecAdUnitId;
    DefaultNativeAdUnitId = androidDefaultNativeAdUnitId;
    DefaultRewardedAdUnitId = androidDefaultRewardedAdUnitId;
    AdsManager::AddAdsMediationReadyListener([this](AdsMediation* m) { OnAdsMediationReadyHandler(m); });
    AdsManager::AddAppOpenAdCloseListener([this](const AdReportInfo& r) { OnAppOpenAdClose(r); });
    AdsManager::AddInterAdCloseListener([this](const AdReportInfo& r) { OnInterAdClosed(r); });
    AdsManager::AddRewardedAdReceivedRewardListener([this](const AdReportInfo& r) { OnRewardedAdReceivedReward(r); });
  }
};

}  // namespace Kestal::Ads
