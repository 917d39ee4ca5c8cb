#pragma once
// MySimpleAdController: the ad facade that game code calls. It decides whether an app-open,
// interstitial or rewarded ad may be requested (the ads-off switch, then the ads manager's
// readiness), sends the attribution events around each request, runs the caller's actions when
// no ad can be shown, loads the default units once the primary provider is ready, keeps the
// pacing by moving the ads manager's unlock times after closes and rewards, shows the banner,
// and answers a resume with an app-open ad.
//
// Pacing (now: the fixed-step clock when the write runs; countdowns from GameSettings):
//   consent completed      interstitial 999, app-open 0, rewarded 0
//   interstitial closed    interstitial now + inter_ad_countdown, app-open now + appopen_ad_countdown
//   app-open closed        app-open now + appopen_ad_countdown; the interstitial unlock is pushed
//                          out to now + inter_ad_countdown only when it lies nearer than that
//   reward earned          interstitial now + rewarded_reset_inter_ad_countdown, app-open as above
//
// A resume (not the first pause report after start) waits 0.5 s and asks for an app-open ad;
// when an interstitial or rewarded ad set the skip flag, it goes through the ads manager's
// app-open show instead, which clears the flag, so exactly one app-open ad is skipped.
// Main thread, except the close and reward handlers, which hand their work to it.

#include <string>

#include "ads/ad_controller.h"

namespace Kestal::Ads::ScenarioExample {

class MySimpleAdController : public AdController<MySimpleAdController> {
 public:
  static constexpr float kFirstInterUnlock = 999;
  static constexpr double kResumeDelaySeconds = 0.5;

  std::string additionalInterAdUnitId, additionalRewardedAdUnitId;
  bool isAppStart = true;
  bool isBannerShowing = false, isMRecShowing = false;
  AdReportInfo currentAdReportInfo;
  std::string lastInterPlacement, lastRewardPlacement;

  engine::Routine OnFirstFrame() override;
  void OnPause(bool paused) override;

  // Whether the primary provider's SDK reports itself initialised.
  static bool PrimarySdkInitialized();
  // `successAction` runs when the reward is earned, or next frame without an ad when ads are off.
  static void MyShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction = {},
                               Action failAction = {});
  // `preShowAction` runs just before the ad shows, or at once when none can be shown.
  static void MyShowInterAd(const std::string& placement, Action preShowAction = {});
  static void MyShowAppOpenAd();
  static void MyShowBanner();
  static void MyHideBanner();
  static void ToggleBanner();
  static void ToggleMRec();
  static void ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& adUnitId, Action onLoaded = {},
                           Action onLoadFailed = {});
  // Registers the secondary provider's interstitial and rewarded units from GameSettings and loads them.
  static void OnRemoteConfigUpdated();
  const AdReportInfo& CurrentAdReportInfo() const { return currentAdReportInfo; }
  void SetCurrentAdReportInfo(AdReportInfo report) { currentAdReportInfo = std::move(report); }

  void OnAdsMediationReadyHandler(AdsMediation* mediation) override;
  bool CanShowAppOpenAd(const std::string& adUnitId) override;
  bool ShowAppOpenAd(const std::string& adUnitId) override;
  void OnAppOpenAdClose(const AdReportInfo& report) override;
  bool CanShowInterAd(const std::string& adUnitId) override;
  bool ShowInterAd(const std::string& placement, const std::string& adUnitId, Action preShowAction) override;
  void OnInterAdClosed(const AdReportInfo& report) override;
  bool CanShowRewardedAd(const std::string& adUnitId) override;
  bool ShowRewardedAd(const std::string& placement, const std::string& adUnitId, Action successAction,
                      Action preShowAction) override;
  void OnRewardedAdReceivedReward(const AdReportInfo& report) override;

 private:
  engine::Routine StartFacade();
  engine::Routine OnApplicationPause(bool paused);
};

}  // namespace Kestal::Ads::ScenarioExample

using Kestal::Ads::ScenarioExample::MySimpleAdController;
