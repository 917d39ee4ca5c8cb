#pragma once
// AdsManager: per ad format, which units exist and which provider serves each; connects itself
// to every provider's callbacks, lets the providers start once the consent flow has completed,
// loads app-open, interstitial and rewarded units with an exponential back-off after failures,
// decides whether a unit may be shown now (the provider holds an ad and the pacing allows it),
// hands shows to the providers, and turns every provider report into one of its 43 events.
//
// Operations are static and act on the singleton. Tables, loads, shows, readiness and
// registrations are main-thread only; a lookup of an id that is not in its table throws
// std::out_of_range. Provider reports may arrive on any thread: each event is raised on the
// report's thread, except that reports which change unit state or start a load (load outcomes
// of the loaded formats, closes, show failures) are first handed to the main thread when they
// arrive elsewhere. A reward pays the success action of the show that earned it once, on the
// main thread, in a later drain than the reward event. Shows always run in the next drain of
// the main-thread action queue, the pre-show action first.
//
// Pacing: one unlock time per full-screen format on the fixed-step clock (app-open ready at or
// after it, interstitial and rewarded strictly after it) and a flag that makes the next app-open
// request fail; interstitial and rewarded shows and view clicks set it, app-open requests clear
// it whether or not they show.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_format.h"
#include "ads/ad_records.h"
#include "ads/ad_unit_info.h"
#include "ads/ads_mediation.h"
#include "ads/multicast.h"
#include "foundation/containers/serialized_pair_dictionary.h"
#include "foundation/services/singleton_service_manager.h"

namespace Kestal::Ads {

struct AdsFormatRow;
struct AdsHandlerRow;

class AdsManager : public Core::SingletonServiceManager<AdsManager> {
 public:
  using UnitTable = Utilities::SerializedPairDictionary<std::string, std::shared_ptr<AdUnitInfo>>;
  using ReportEvent = Multicast<const AdReportInfo&>;
  using TextEvent = Multicast<const std::string&>;
  using ReportAction = std::function<void(const AdReportInfo&)>;
  using TextAction = std::function<void(const std::string&)>;
  using Action = std::function<void()>;

  UnitTable appOpenAdUnitList;
  std::atomic<float> timeToUnlockAppOpenAd{0};
  std::atomic<bool> skipAppOpenAdOnNextShowRequest{false};
  ReportEvent onAppOpenAdLoadFailed, onAppOpenAdLoadSuccess, onAppOpenAdShowFailed, onAppOpenAdShowSuccess,
      onAppOpenAdClicked, onAppOpenAdImpression, onAppOpenAdClose;
  UnitTable bannerAdUnitList;
  ReportEvent onBannerAdLoadFailed, onBannerAdLoadSuccess, onBannerAdClicked, onBannerAdExpanded,
      onBannerAdCollapsed, onBannerAdImpression;
  std::string currencyCode = "USD";
  float readyCheckInterval = 1;
  engine::RealSeconds waitInterval{1};  // made from readyCheckInterval by the start routine
  std::vector<engine::Ref<AdsMediation>> adsMediations;
  Multicast<> onAdsManagerReady;
  Multicast<AdsMediation*> onAdsMediationReady;
  UnitTable interAdUnitList;
  std::atomic<float> timeToUnlockInterAd{0};
  TextEvent onInterAdCall;
  ReportEvent onInterAdLoadFailed, onInterAdLoadSuccess, onInterAdShowFailed, onInterAdShowSuccess,
      onInterAdClicked, onInterAdImpression, onInterAdClose;
  UnitTable mRecAdUnitList;
  ReportEvent onMRecAdLoadFailed, onMRecAdLoadSuccess, onMRecAdClicked, onMRecAdExpanded, onMRecAdCollapsed,
      onMRecAdImpression;
  UnitTable nativeAdUnitList;
  ReportEvent onNativeAdLoadFailed, onNativeAdLoadSuccess, onNativeAdClicked, onNativeAdImpression;
  UnitTable rewardedAdUnitList;
  std::atomic<float> timeToUnlockRewardedAd{0};
  TextEvent onRewardedAdCall, onRewardedAdNotAvailable;
  ReportEvent onRewardedAdLoadFailed, onRewardedAdLoadSuccess, onRewardedAdShowFailed, onRewardedAdShowSuccess,
      onRewardedAdClicked, onRewardedAdImpression, onRewardedAdReceivedReward, onRewardedAdClose;
  Action rewardAdsAction;

  engine::Routine OnFirstFrame() override;

  // Tables: drop the id's entry, then add it unless the id is empty.
  static void AddNewAppOpenAdUnitInfo(const std::string& id, std::shared_ptr<AdUnitInfo> u) { AddNew(AdFormat::AppOpen, id, u); }
  static void AddNewBannerAdUnitInfo(const std::string& id, std::shared_ptr<AdUnitInfo> u) { AddNew(AdFormat::Banner, id, u); }
  static void AddNewInterAdUnitInfo(const std::string& id, std::shared_ptr<AdUnitInfo> u) { AddNew(AdFormat::Inter, id, u); }
  static void AddNewMRecAdUnitInfo(const std::string& id, std::shared_ptr<AdUnitInfo> u) { AddNew(AdFormat::MRec, id, u); }
  static void AddNewNativeAdUnitInfo(const std::string& id, std::shared_ptr<AdUnitInfo> u) { AddNew(AdFormat::Native, id, u); }
  static void AddNewRewardedAdUnitInfo(const std::string& id, std::shared_ptr<AdUnitInfo> u) { AddNew(AdFormat::Rewarded, id, u); }

  // Loads, each a routine on the manager: dropped while the unit loads, skipped while its
  // provider holds a ready ad, otherwise after the unit's retry delay of game time.
  static void LoadAppOpenAd(const std::string& id) { Load(AdFormat::AppOpen, id); }
  static void LoadInterAd(const std::string& id) { Load(AdFormat::Inter, id); }
  static void LoadRewardedAd(const std::string& id) { Load(AdFormat::Rewarded, id); }

  // Readiness; an empty id is warned about and answers false.
  static bool IsAppOpenAdReady(const std::string& id) { return IsReady(AdFormat::AppOpen, id); }
  static bool IsInterAdReady(const std::string& id) { return IsReady(AdFormat::Inter, id); }
  static bool IsRewardedAdReady(const std::string& id) { return IsReady(AdFormat::Rewarded, id); }

  static void SetTimeToUnlockAppOpenAd(float time) { Instance().timeToUnlockAppOpenAd = time; }
  static float GetTimeToUnlockAppOpenAd() { return Instance().timeToUnlockAppOpenAd; }
  static void SetTimeToUnlockInterAd(float time) { Instance().timeToUnlockInterAd = time; }
  static float GetTimeToUnlockInterAd() { return Instance().timeToUnlockInterAd; }
  static void SetTimeToUnlockRewardedAd(float time) { Instance().timeToUnlockRewardedAd = time; }
  static float GetTimeToUnlockRewardedAd() { return Instance().timeToUnlockRewardedAd; }
  static void SkipAppOpenAdOnNextShowRequest() { Instance().skipAppOpenAdOnNextShowRequest = true; }
  static bool IsSkipAppOpenAdOnNextShowRequest() { return Instance().skipAppOpenAdOnNextShowRequest; }

  // Shows: true when the show was handed to the provider (it runs in the next drain).
  static bool ShowAppOpenAd(const std::string& id, Action preShowAction = {}) {
    return ShowFullScreen(AdFormat::AppOpen, "", id, {}, std::move(preShowAction));
  }
  static bool ShowInterAd(const std::string& placement, const std::string& id, Action preShowAction = {}) {
    return ShowFullScreen(AdFormat::Inter, placement, id, {}, std::move(preShowAction));
  }
  static bool ShowRewardedAd(const std::string& placement, const std::string& id, Action successAction,
                             Action preShowAction = {}) {
    return ShowFullScreen(AdFormat::Rewarded, placement, id, std::move(successAction), std::move(preShowAction));
  }
  static void ShowBanner(const std::string& id, bool isShow) { ShowView(AdFormat::Banner, id, isShow); }
  static void ShowMRec(const std::string& id, bool isShow) { ShowView(AdFormat::MRec, id, isShow); }
  static void ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& nativeAdUnitId, Action onLoaded = {},
                           Action onLoadFailed = {});

  // Called by every provider's succeed handler, on the thread of its SDK's report.
  static void OnAdsMediationReady(AdsMediation* mediation);
  // The shared poll step of the providers' start-up gates.
  static engine::RealSeconds WaitInterval();

  static void AddAppOpenAdLoadFailedListener(ReportAction a) { Instance().onAppOpenAdLoadFailed.Add(std::move(a)); }
  static void AddAppOpenAdLoadSuccessListener(ReportAction a) { Instance().onAppOpenAdLoadSuccess.Add(std::move(a)); }
  static void AddAppOpenAdShowFailedListener(ReportAction a) { Instance().onAppOpenAdShowFailed.Add(std::move(a)); }
  static void AddAppOpenAdShowSuccessListener(ReportAction a) { Instance().onAppOpenAdShowSuccess.Add(std::move(a)); }
  static void AddAppOpenAdClickedListener(ReportAction a) { Instance().onAppOpenAdClicked.Add(std::move(a)); }
  static void AddAppOpenAdImpressionListener(ReportAction a) { Instance().onAppOpenAdImpression.Add(std::move(a)); }
  static void AddAppOpenAdCloseListener(ReportAction a) { Instance().onAppOpenAdClose.Add(std::move(a)); }
  static void AddBannerAdLoadFailedListener(ReportAction a) { Instance().onBannerAdLoadFailed.Add(std::move(a)); }
  static void AddBannerAdLoadSuccessListener(ReportAction a) { Instance().onBannerAdLoadSuccess.Add(std::move(a)); }
  static void AddBannerAdClickedListener(ReportAction a) { Instance().onBannerAdClicked.Add(std::move(a)); }
  static void AddBannerAdExpandedListener(ReportAction a) { Instance().onBannerAdExpanded.Add(std::move(a)); }
  static void AddBannerAdCollapsedListener(ReportAction a) { Instance().onBannerAdCollapsed.Add(std::move(a)); }
  static void AddBannerAdImpressionListener(ReportAction a) { Instance().onBannerAdImpression.Add(std::move(a)); }
  static void AddAdsManagerReadyListener(Action a) { Instance().onAdsManagerReady.Add(std::move(a)); }
  static void AddAdsMediationReadyListener(std::function<void(AdsMediation*)> a) { Instance().onAdsMediationReady.Add(std::move(a)); }
  static void AddInterAdCallListener(TextAction a) { Instance().onInterAdCall.Add(std::move(a)); }
  static void AddInterAdLoadFailedListener(ReportAction a) { Instance().onInterAdLoadFailed.Add(std::move(a)); }
  static void AddInterAdLoadSuccessListener(ReportAction a) { Instance().onInterAdLoadSuccess.Add(std::move(a)); }
  static void AddInterAdShowFailedListener(ReportAction a) { Instance().onInterAdShowFailed.Add(std::move(a)); }
  static void AddInterAdShowSuccessListener(ReportAction a) { Instance().onInterAdShowSuccess.Add(std::move(a)); }
  static void AddInterAdClickedListener(ReportAction a) { Instance().onInterAdClicked.Add(std::move(a)); }
  static void AddInterAdImpressionListener(ReportAction a) { Instance().onInterAdImpression.Add(std::move(a)); }
  static void AddInterAdCloseListener(ReportAction a) { Instance().onInterAdClose.Add(std::move(a)); }
  static void AddMRecAdLoadFailedListener(ReportAction a) { Instance().onMRecAdLoadFailed.Add(std::move(a)); }
  static void AddMRecAdLoadSuccessListener(ReportAction a) { Instance().onMRecAdLoadSuccess.Add(std::move(a)); }
  static void AddMRecAdClickedListener(ReportAction a) { Instance().onMRecAdClicked.Add(std::move(a)); }
  static void AddMRecAdExpandedListener(ReportAction a) { Instance().onMRecAdExpanded.Add(std::move(a)); }
  static void AddMRecAdCollapsedListener(ReportAction a) { Instance().onMRecAdCollapsed.Add(std::move(a)); }
  static void AddMRecAdImpressionListener(ReportAction a) { Instance().onMRecAdImpression.Add(std::move(a)); }
  static void AddNativeAdLoadFailedListener(ReportAction a) { Instance().onNativeAdLoadFailed.Add(std::move(a)); }
  static void AddNativeAdLoadSuccessListener(ReportAction a) { Instance().onNativeAdLoadSuccess.Add(std::move(a)); }
  static void AddNativeAdClickedListener(ReportAction a) { Instance().onNativeAdClicked.Add(std::move(a)); }
  static void AddNativeAdImpressionListener(ReportAction a) { Instance().onNativeAdImpression.Add(std::move(a)); }
  static void AddRewardedAdCallListener(TextAction a) { Instance().onRewardedAdCall.Add(std::move(a)); }
  static void AddRewardedAdNotAvailableListener(TextAction a) { Instance().onRewardedAdNotAvailable.Add(std::move(a)); }
  static void AddRewardedAdLoadFailedListener(ReportAction a) { Instance().onRewardedAdLoadFailed.Add(std::move(a)); }
  static void AddRewardedAdLoadSuccessListener(ReportAction a) { Instance().onRewardedAdLoadSuccess.Add(std::move(a)); }
  static void AddRewardedAdShowFailedListener(ReportAction a) { Instance().onRewardedAdShowFailed.Add(std::move(a)); }
  static void AddRewardedAdShowSuccessListener(ReportAction a) { Instance().onRewardedAdShowSuccess.Add(std::move(a)); }
  static void AddRewardedAdClickedListener(ReportAction a) { Instance().onRewardedAdClicked.Add(std::move(a)); }
  static void AddRewardedAdImpressionListener(ReportAction a) { Instance().onRewardedAdImpression.Add(std::move(a)); }
  static void AddRewardedAdReceivedRewardListener(ReportAction a) { Instance().onRewardedAdReceivedReward.Add(std::move(a)); }
  static void AddRewardedAdCloseListener(ReportAction a) { Instance().onRewardedAdClose.Add(std::move(a)); }

 private:
  static void AddNew(AdFormat format, const std::string& id, std::shared_ptr<AdUnitInfo> unit);
  static void Load(AdFormat format, const std::string& id);
  static bool IsReady(AdFormat format, const std::string& id);
  static bool ShowFullScreen(AdFormat format, const std::string& placement, const std::string& id, Action success,
                             Action preShow);
  static void ShowView(AdFormat format, const std::string& id, bool isShow);

  std::shared_ptr<AdUnitInfo> Lookup(AdFormat format, const std::string& id);
  engine::Routine Internal_Load(AdFormat format, std::string id);
  // Runs a provider's request; a refusal (the provider could not start) ends it with its message
  // logged as an error. Refusals are expected after a failed start: they are not faults.
  static engine::Routine Refusable(engine::Routine request);
  void SetupEvents(const AdsFormatRow& format);
  void Handle(const AdsFormatRow& format, const AdsHandlerRow& handler, const AdReportInfo& report);
};

}  // namespace Kestal::Ads
