/*
 * Decides when the game shows ads and how long one ad holds back the next. The My... operations
 * check the ads-off switch and readiness, log analytics steps and pass requests to AdsManager,
 * while the close and reward handlers move the unlock times. Those times are points on the fixed
 * clock and are set from main-thread work, because ad reports may arrive on other threads. The
 * default units load when the primary provider announces itself; the additional ones are
 * registered and loaded when remote configuration arrives.
 */
#include "ads/my_simple_ad_controller.h"

#include <typeinfo>

#include "ads/ad_sdks.h"
#include "ads/admob_mediation.h"
#include "ads/main_thread.h"
#include "ads/max_mediation.h"
#include "character/game_manager.h"
#include "events/ui_notif_event.h"
#include "foundation/settings/game_settings.h"
#include "services/apps_flyer_manager.h"
#include "services/consent_flow.h"

namespace Kestal::Ads::ScenarioExample {
namespace {

using Utilities::MainThreadDispatcher;

// Without a GameManager, ads count as switched on.
bool AdsOff() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->offAds;
}

// With no settings instance, callers get default-constructed settings. The object is static so
// that the returned reference stays valid.
const Core::GameSettings& Settings() {
  if (const Core::GameSettings* s = Core::GameSettings::Instance()) return *s;
  static const Core::GameSettings defaults;
  return defaults;
}

float FixedNow() { return static_cast<float>(engine::Time().FixedTime()); }

// Queues a write of `now + countdown` (both read when it runs) into an unlock time.
void QueueUnlock(void (*set)(float), int Core::GameSettings::*countdown) {
  // For example, if the task runs at fixed time 100 with a countdown of 30, the unlock time
  // becomes 130, however long the task was queued.
  MainThreadDispatcher::RunOnMainThread([set, countdown] { set(FixedNow() + static_cast<float>(Settings().*countdown)); });
}

constexpr const char* kReminder = "MySimpleAdController: game code shows ads through the My... operations";

}  // namespace

engine::Routine MySimpleAdController::OnFirstFrame() {
  StartAdController();
  return StartFacade();
}

// After consent, interstitials start with their own unlock time, while app-open and rewarded get
// 0, a point the fixed clock has already reached.
engine::Routine MySimpleAdController::StartFacade() {
  co_await ConsentFlow::WaitConsentFlowComplete();
  AdsManager::SetTimeToUnlockInterAd(kFirstInterUnlock);
  AdsManager::SetTimeToUnlockAppOpenAd(0);
  AdsManager::SetTimeToUnlockRewardedAd(0);
}

bool MySimpleAdController::PrimarySdkInitialized() { return MediationPort().IsInitialized(); }

void MySimpleAdController::OnAdsMediationReadyHandler(AdsMediation* mediation) {
  // typeid compares the exact dynamic class, which makes the static_cast below valid. A class
  // derived from MaxMediation would match neither branch, and a null pointer would throw
  // std::bad_typeid.
  if (typeid(*mediation) == typeid(MaxMediation)) {
    engine::log::Info("MySimpleAdController: the primary provider is ready; loading its ads");
    // Creates the view that ToggleBanner later shows and hides by the same unit id.
    static_cast<MaxMediation*>(mediation)->CreateBannerView(DefaultBannerAdUnitId, {1, 1, 1, 0.5f});
    AdsManager::LoadRewardedAd(DefaultRewardedAdUnitId);
    AdsManager::LoadAppOpenAd(DefaultAppOpenAdUnitId);
    AdsManager::LoadInterAd(DefaultInterAdUnitId);
  } else if (typeid(*mediation) == typeid(AdmobMediation)) {
    engine::log::Info("MySimpleAdController: the secondary provider is ready; its units come with remote configuration");
  }
}

void MySimpleAdController::MyShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction,
                                            Action failAction) {
  // With ads off the player gets the reward without an ad. Both actions are queued as one task, so
  // the pre-show action still runs before the success action; failAction is not used.
  if (AdsOff()) {
    MainThreadDispatcher::RunOnMainThread([preShowAction, successAction] {
      if (preShowAction) preShowAction();
      if (successAction) successAction();
    });
    return;
  }
  auto& self = Instance();
  AppsFlyerManager::LogEvent("af_rewarded_ad_eligible");
  if (self.CanShowRewardedAd(self.DefaultRewardedAdUnitId)) {
    AppsFlyerManager::LogEvent("af_rewarded_api_called");
    self.ShowRewardedAd(placement, self.DefaultRewardedAdUnitId, std::move(successAction), std::move(preShowAction));
    self.lastRewardPlacement = placement;
    AppsFlyerManager::LogEvent("af_rewarded_displayed");
    return;
  }
  engine::log::Info("AdsManager - Rewarded ads failed to run: {}", placement);
  // Reached only when the unit is not ready. The caller's failure action runs first, then the
  // no-ads notice is raised; OnRewardedAdReceivedReward later calls the same notice with false.
  if (failAction) failAction();
  UINotifEvent::OnHandleNoAds(true);
}

void MySimpleAdController::MyShowInterAd(const std::string& placement, Action preShowAction) {
  auto& self = Instance();
  AppsFlyerManager::LogEvent("af_inters_ad_eligible");
  // CanShowInterAd is also false when ads are off, so that case takes the else branch too.
  if (self.CanShowInterAd(self.DefaultInterAdUnitId)) {
    AppsFlyerManager::LogEvent("af_inters_api_called");
    self.ShowInterAd(placement, self.DefaultInterAdUnitId, std::move(preShowAction));
    self.lastInterPlacement = placement;
    AppsFlyerManager::LogEvent("af_inters_displayed");
  } else if (preShowAction) {
    // No ad will come to trigger the action, so it runs here, directly on the calling thread, and
    // the game's flow continues as it would with an ad.
    preShowAction();
  }
}

void MySimpleAdController::MyShowAppOpenAd() {
  auto& self = Instance();
  if (self.CanShowAppOpenAd(self.DefaultAppOpenAdUnitId)) self.ShowAppOpenAd(self.DefaultAppOpenAdUnitId);
}

bool MySimpleAdController::CanShowAppOpenAd(const std::string& id) { return !AdsOff() && AdsManager::IsAppOpenAdReady(id); }
bool MySimpleAdController::ShowAppOpenAd(const std::string& id) { return AdsManager::ShowAppOpenAd(id); }
bool MySimpleAdController::CanShowInterAd(const std::string& id) { return !AdsOff() && AdsManager::IsInterAdReady(id); }
// Unlike its two siblings, this does not look at the ads-off switch; MyShowRewardedAd has dealt
// with that case before asking.
bool MySimpleAdController::CanShowRewardedAd(const std::string& id) { return AdsManager::IsRewardedAdReady(id); }

bool MySimpleAdController::ShowInterAd(const std::string& placement, const std::string& id, Action preShowAction) {
  engine::log::Warn("{}", kReminder);
  return AdsManager::ShowInterAd(placement, id, std::move(preShowAction));
}

bool MySimpleAdController::ShowRewardedAd(const std::string& placement, const std::string& id, Action successAction,
                                          Action preShowAction) {
  engine::log::Warn("{}", kReminder);
  return AdsManager::ShowRewardedAd(placement, id, std::move(successAction), std::move(preShowAction));
}

// A closed interstitial holds back both formats. With a close at 200 and countdowns of 60 and 30,
// interstitials unlock at 260 and app-open ads at 230.
void MySimpleAdController::OnInterAdClosed(const AdReportInfo&) {
  QueueUnlock(&AdsManager::SetTimeToUnlockInterAd, &Core::GameSettings::inter_ad_countdown);
  QueueUnlock(&AdsManager::SetTimeToUnlockAppOpenAd, &Core::GameSettings::appopen_ad_countdown);
}

void MySimpleAdController::OnAppOpenAdClose(const AdReportInfo&) {
  engine::log::Info("MySimpleAdController: OnAppOpenAdClose");
  QueueUnlock(&AdsManager::SetTimeToUnlockAppOpenAd, &Core::GameSettings::appopen_ad_countdown);
  // The comparison reads the clock and the settings, which belong to the main thread.
  OnMainThreadNowOrNext([] {
    // The interstitial unlock time is only pushed later, never brought forward. At 200 with a
    // countdown of 60, an unlock time of 230 leaves 30 and moves to 260, while one of 300 leaves
    // 100 and stays.
    if (AdsManager::GetTimeToUnlockInterAd() - FixedNow() < static_cast<float>(Settings().inter_ad_countdown))
      QueueUnlock(&AdsManager::SetTimeToUnlockInterAd, &Core::GameSettings::inter_ad_countdown);
  });
}

void MySimpleAdController::OnRewardedAdReceivedReward(const AdReportInfo&) {
  QueueUnlock(&AdsManager::SetTimeToUnlockAppOpenAd, &Core::GameSettings::appopen_ad_countdown);
  OnMainThreadNowOrNext([] {
    UINotifEvent::OnHandleNoAds(false);
    // Written without comparing, so a reward can also bring the interstitial unlock time forward:
    // at 200 with a reset countdown of 20, an unlock time of 300 becomes 220.
    AdsManager::SetTimeToUnlockInterAd(FixedNow() + static_cast<float>(Settings().rewarded_reset_inter_ad_countdown));
    AppsFlyerManager::LogEvent("af_rewarded_ad_completed");
  });
}

// The work needs a delay, which this plain handler cannot await, so it starts a routine for it.
void MySimpleAdController::OnPause(bool paused) { StartRoutine(OnApplicationPause(paused)); }

engine::Routine MySimpleAdController::OnApplicationPause(bool paused) {
  engine::log::Info("MySimpleAdController:OnApplicationPause: {}", paused ? "True" : "False");
  // The first pause report of the run is swallowed whether it says paused or resumed, so it cannot
  // bring up an app-open ad.
  if (isAppStart) {
    isAppStart = false;
    co_return;
  }
  if (paused) co_return;
  co_await engine::Seconds(kResumeDelaySeconds);
  // Goes to AdsManager directly. MyShowAppOpenAd would stop at its readiness check and leave the
  // flag set, which would suppress the ad on the next resume as well.
  if (AdsManager::IsSkipAppOpenAdOnNextShowRequest()) {
    AdsManager::ShowAppOpenAd(DefaultAppOpenAdUnitId);  // not ready while skipped: consumes the flag
  } else {
    MyShowAppOpenAd();
  }
}

void MySimpleAdController::ToggleBanner() {
  auto& self = Instance();
  AdsManager::ShowBanner(self.DefaultBannerAdUnitId, !self.isBannerShowing);
  // The flag records the last request, not what is on screen: a show still waiting in the start-up
  // gate already counts as showing.
  self.isBannerShowing = !self.isBannerShowing;
}

void MySimpleAdController::ToggleMRec() {
  auto& self = Instance();
  AdsManager::ShowMRec(self.DefaultMRecAdUnitId, !self.isMRecShowing);
  self.isMRecShowing = !self.isMRecShowing;
}

void MySimpleAdController::MyShowBanner() {
  // Toggling only from the opposite state makes repeated calls harmless; a second show would
  // otherwise hide the banner.
  if (!Instance().isBannerShowing && !AdsOff()) ToggleBanner();
}

void MySimpleAdController::MyHideBanner() {
  // The ads-off switch is not consulted, so a banner already up when ads are switched off can
  // still be hidden.
  if (Instance().isBannerShowing) ToggleBanner();
}

void MySimpleAdController::ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& adUnitId, Action onLoaded,
                                        Action onLoadFailed) {
  engine::log::Warn("{}", kReminder);
  AdsManager::ShowNativeAd(adView, adUnitId, std::move(onLoaded), std::move(onLoadFailed));
}

void MySimpleAdController::OnRemoteConfigUpdated() {
  engine::log::Info("MySimpleAdController: remote configuration updated");
  auto* admob = AdsManager::Instance().Owner().GetComponentInChildren<AdmobMediation>(true);
  // Without this provider nothing below runs, and the additional unit ids keep their previous
  // values.
  if (!admob) {
    engine::log::Error("MySimpleAdController: no secondary provider below the ads manager");
    return;
  }
  auto& self = Instance();
  const Core::GameSettings& settings = Settings();
  self.additionalInterAdUnitId = settings.admob_inter_id;
  // Registration ties the unit id to its provider and must come before the loads below, which pass
  // only the id. Each unit gets an AdUnitInfo of its own.
  AdsManager::AddNewInterAdUnitInfo(self.additionalInterAdUnitId, std::make_shared<AdUnitInfo>(admob, 5));
  self.additionalRewardedAdUnitId = settings.admob_reward_id;
  AdsManager::AddNewRewardedAdUnitInfo(self.additionalRewardedAdUnitId, std::make_shared<AdUnitInfo>(admob, 5));
  AdsManager::LoadInterAd(self.additionalInterAdUnitId);
  AdsManager::LoadRewardedAd(self.additionalRewardedAdUnitId);
}

}  // namespace Kestal::Ads::ScenarioExample
