// GAManager's ad handlers: each ads-manager event becomes analytics events; a paid impression
// also becomes an attribution revenue record and, for interstitial and rewarded ads, a step of
// the revenue threshold counters.
#include <atomic>
#include <thread>

#include "ads/ads_manager.h"
#include "ads/my_simple_ad_controller.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "services/analytics_revenue_ads.h"
#include "services/apps_flyer_manager.h"
#include "services/ga_common.h"
#include "services/ga_manager.h"
#include "services/service_ports.h"

namespace Kestal {
namespace {

using Ads::AdReportInfo;
using Ads::AdsManager;
using Events = GACommonEvents;

// Written by OnFirstFrame and read from whichever thread raises an ad event, hence atomic. Until
// it is written it holds the default id, which matches no running thread.
std::atomic<std::thread::id> mainThread;

// Runs `fn` with the manager now when on the main thread, else in the next drain; either way
// only while the manager lives.
template <class Fn>
void OnMain(engine::Ref<GAManager> self, Fn fn) {
  // The manager is looked up only when run executes, so a queued event whose manager has since
  // been destroyed does nothing.
  auto run = [self, fn = std::move(fn)] {
    if (GAManager* manager = self.TryGet()) fn(*manager);
  };
  if (std::this_thread::get_id() == mainThread.load()) {
    run();
  } else {
    // std::function needs a copyable target, so whatever fn captures has to be copyable too.
    Utilities::MainThreadDispatcher::RunOnMainThread(std::function<void()>(std::move(run)));
  }
}

// Builds the six parameters shared by the impression events; Placement is left out here and added
// by Impression for one event only.
AnalyticsParameters RevenueParameters(const Ads::AdRevenueInfo& revenue) {
  return {{"ad_platform", revenue.AdPlatform}, {"ad_source", revenue.AdSource},
          {"ad_unit_name", revenue.AdUnitName}, {"ad_format", revenue.AdFormat},
          {"value", revenue.Value},             {"currency", revenue.Currency}};
}

// An absent errorInfo or adRevenueInfo is written as null rather than omitted, and ordered_json
// keeps the keys in the order they are added. A report with neither gives
// {"adUnitId":"u1","errorInfo":null,"adRevenueInfo":null}.
std::string ReportJson(const AdReportInfo& report) {
  nlohmann::ordered_json json;
  json["adUnitId"] = report.adUnitId;
  json["errorInfo"] = report.errorInfo ? report.errorInfo->ToJson() : nlohmann::ordered_json();
  json["adRevenueInfo"] = report.adRevenueInfo ? report.adRevenueInfo->ToJson() : nlohmann::ordered_json();
  return json.dump();
}

// The mediation behind the unit: the secondary provider for the facade's additional units.
platform::MediationNetwork NetworkOf(const std::string& adUnitId, bool secondaryUnits) {
  const auto* facade = Ads::ScenarioExample::MySimpleAdController::TryInstance();
  // The empty check stops a report without a unit id from matching a facade field that was left
  // empty. When secondaryUnits is false or there is no facade, the answer is AdMediation.
  if (secondaryUnits && facade && !adUnitId.empty() &&
      (adUnitId == facade->additionalInterAdUnitId || adUnitId == facade->additionalRewardedAdUnitId))
    return platform::MediationNetwork::MobileAds;
  return platform::MediationNetwork::AdMediation;
}

}  // namespace

engine::Routine GAManager::OnFirstFrame() {
  // Stored before Register, so the first event raised already has the main thread's id to compare
  // with; the other order could send a main-thread event through the queue.
  mainThread = std::this_thread::get_id();
  Register();
  return {};
}

// Each listener captures a Ref instead of the bare pointer, so an event raised after this manager
// is gone finds nothing to call.
void GAManager::Register() {
  engine::Ref<GAManager> self(this);
  // The outer lambda makes the listener that the ads manager calls; the innermost one copies the
  // report, because the caller's reference may be gone by the time the queue drains. A handler
  // with another signature needs its own wrapper, as text is for strings.
  auto report = [self](void (GAManager::*handler)(const AdReportInfo&)) {
    return [self, handler](const AdReportInfo& r) { OnMain(self, [handler, r](GAManager& m) { (m.*handler)(r); }); };
  };
  auto text = [self](void (GAManager::*handler)(const std::string&)) {
    return [self, handler](const std::string& t) { OnMain(self, [handler, t](GAManager& m) { (m.*handler)(t); }); };
  };
  AdsManager::AddAppOpenAdImpressionListener(report(&GAManager::OnAppOpenAdImpression));
  AdsManager::AddBannerAdImpressionListener(report(&GAManager::OnBannerAdImpression));
  AdsManager::AddInterAdCallListener(text(&GAManager::OnInterAdCall));
  AdsManager::AddInterAdLoadFailedListener(report(&GAManager::OnInterAdLoadFailed));
  AdsManager::AddInterAdLoadSuccessListener(report(&GAManager::OnInterAdLoadSuccess));
  AdsManager::AddInterAdShowFailedListener(report(&GAManager::OnInterAdShowFailed));
  AdsManager::AddInterAdShowSuccessListener(report(&GAManager::OnInterAdShowSuccess));
  AdsManager::AddInterAdClickedListener(report(&GAManager::OnInterAdClicked));
  AdsManager::AddInterAdImpressionListener(report(&GAManager::OnInterAdImpression));
  AdsManager::AddMRecAdImpressionListener(report(&GAManager::OnMRecAdImpression));
  AdsManager::AddNativeAdLoadFailedListener(report(&GAManager::OnNativeAdLoadFailed));
  AdsManager::AddNativeAdLoadSuccessListener(report(&GAManager::OnNativeAdLoadSuccess));
  AdsManager::AddNativeAdImpressionListener(report(&GAManager::OnNativeAdImpression));
  AdsManager::AddRewardedAdCallListener(text(&GAManager::OnRewardedAdCall));
  AdsManager::AddRewardedAdLoadFailedListener(report(&GAManager::OnRewardedAdLoadFailed));
  AdsManager::AddRewardedAdLoadSuccessListener(report(&GAManager::OnRewardedAdLoadSuccess));
  AdsManager::AddRewardedAdShowFailedListener(report(&GAManager::OnRewardedAdShowFailed));
  AdsManager::AddRewardedAdShowSuccessListener(report(&GAManager::OnRewardedAdShowSuccess));
  AdsManager::AddRewardedAdReceivedRewardListener(report(&GAManager::OnRewardedAdReceivedReward));
  AdsManager::AddRewardedAdClickedListener(report(&GAManager::OnRewardedAdClicked));
  AdsManager::AddRewardedAdImpressionListener(report(&GAManager::OnRewardedAdImpression));
}

// A report without revenue still sends the event, with the values of a default AdRevenueInfo.
void GAManager::LogCustomAdImpression(const std::string& eventName, const AdReportInfo& report) {
  LogEvent(eventName, RevenueParameters(report.adRevenueInfo.value_or(Ads::AdRevenueInfo{})));
}

void GAManager::LogAdImpression(const AdReportInfo& report) { LogCustomAdImpression("ad_impression", report); }

// Common path of the six impression handlers. An interstitial, for example, sends
// ad_inter_impression, ad_impression and ad_impression_kestal_max, then records revenue with
// AppsFlyerManager and steps the threshold counters. LogEvent drops its event when analytics is
// not ready but does not stop this method, so the later two steps are still reached. logReport
// controls only the JSON log line.
void GAManager::Impression(const char* handler, const char* eventName, const AdReportInfo& report, bool logReport,
                           bool thresholds, bool secondaryUnits) {
  engine::log::Info("GAManager:{}", handler);
  const Ads::AdRevenueInfo revenue = report.adRevenueInfo.value_or(Ads::AdRevenueInfo{});
  LogCustomAdImpression(eventName, report);
  LogAdImpression(report);
  AnalyticsParameters max = RevenueParameters(revenue);
  // A missing placement is sent as empty text, so the parameter is present each time.
  max.push_back({"placement", revenue.Placement.value_or("")});
  max.push_back({"country_code", MediationCountryCode()});
  LogEvent(Events::ad_impression_kestal_max, max);
  if (logReport) engine::log::Info("AppsFlyerManager {}", ReportJson(report));
  // NetworkOf compares unit ids only when secondaryUnits is set, so only the interstitial and
  // rewarded handlers can yield MobileAds.
  AppsFlyerManager::MyLogAdRevenue(report, NetworkOf(report.adUnitId, secondaryUnits));
  if (thresholds) AnalyticsRevenueAds::SendEventAdsThreshold(report);
}

void GAManager::UnitEvent(const char* handler, const char* eventName, const AdReportInfo& report) {
  engine::log::Info("GAManager:{}", handler);
  LogEvent(eventName, "ad_unit_name", report.adUnitId);
}

void GAManager::ErrorEvent(const char* handler, const char* eventName, const AdReportInfo& report) {
  engine::log::Info("GAManager:{}", handler);
  // With no errorInfo the event still goes out, carrying the code and message of a default
  // AdErrorInfo.
  const Ads::AdErrorInfo error = report.errorInfo.value_or(Ads::AdErrorInfo{});
  LogEvent(eventName, AnalyticsParameters{{"ad_unit_name", report.adUnitId},
                                          {"error_code", static_cast<long long>(error.Code)},
                                          {"error_msg", error.Message}});
}

// A call event arrives with a placement instead of a report, so there is no unit id to send.
void GAManager::CallEvent(const char* handler, const char* eventName, const std::string& placement) {
  engine::log::Info("GAManager:{}", handler);
  LogEvent(eventName, "placement", placement);
}

// The three flags are logReport, thresholds and secondaryUnits, in that order; all off leaves the
// three analytics events and the revenue record.
void GAManager::OnAppOpenAdImpression(const AdReportInfo& r) {
  Impression("OnAppOpenAdImpression", Events::ad_appopen_impression, r, false, false, false);
}
void GAManager::OnBannerAdImpression(const AdReportInfo& r) {
  Impression("OnBannerAdImpression", Events::ad_banner_impression, r, true, false, false);
}
void GAManager::OnInterAdCall(const std::string& p) { CallEvent("OnInterAdCall", Events::ad_inter_call, p); }
void GAManager::OnInterAdLoadSuccess(const AdReportInfo& r) {
  UnitEvent("OnInterAdLoadSuccess", Events::ad_inter_load_success, r);
}
void GAManager::OnInterAdLoadFailed(const AdReportInfo& r) {
  ErrorEvent("OnInterAdLoadFailed", Events::ad_inter_load_fail, r);
}
void GAManager::OnInterAdShowSuccess(const AdReportInfo& r) {
  UnitEvent("OnInterAdShowSuccess", Events::ad_inter_show_success, r);
}
void GAManager::OnInterAdShowFailed(const AdReportInfo& r) {
  ErrorEvent("OnInterShowFailed", Events::ad_inter_show_fail, r);
}
void GAManager::OnInterAdClicked(const AdReportInfo& r) { UnitEvent("OnInterAdClicked", Events::ad_inter_click, r); }
void GAManager::OnInterAdImpression(const AdReportInfo& r) {
  Impression("OnInterAdImpression", Events::ad_inter_impression, r, false, true, true);
}
void GAManager::OnMRecAdImpression(const AdReportInfo& r) {
  Impression("OnMRecAdImpression", Events::ad_mrec_impression, r, false, false, false);
}
void GAManager::OnRewardedAdCall(const std::string& p) { CallEvent("OnRewardedAdCall", Events::ad_rewarded_call, p); }
void GAManager::OnRewardedAdLoadSuccess(const AdReportInfo& r) {
  UnitEvent("OnRewardedAdLoadSuccess", Events::ad_rewarded_load_success, r);
}
void GAManager::OnRewardedAdLoadFailed(const AdReportInfo& r) {
  ErrorEvent("OnRewardedAdLoadFailed", Events::ad_rewarded_load_fail, r);
}
void GAManager::OnRewardedAdShowSuccess(const AdReportInfo& r) {
  UnitEvent("OnRewardedAdShowSuccess", Events::ad_rewarded_show_success, r);
}
void GAManager::OnRewardedAdShowFailed(const AdReportInfo& r) {
  ErrorEvent("OnRewardedAdShowFailed", Events::ad_rewarded_show_fail, r);
}
void GAManager::OnRewardedAdClicked(const AdReportInfo& r) {
  UnitEvent("OnRewardedAdClicked", Events::ad_rewarded_click, r);
}
// Sent as ad_rewarded_complete: completion here means that the reward was received, not that the
// ad was shown.
void GAManager::OnRewardedAdReceivedReward(const AdReportInfo& r) {
  UnitEvent("OnRewardedAdReceivedReward", Events::ad_rewarded_complete, r);
}
// The one format with all three flags on: JSON log, threshold step and the check for an additional
// unit.
void GAManager::OnRewardedAdImpression(const AdReportInfo& r) {
  Impression("OnRewardedAdImpression", Events::ad_rewarded_impression, r, true, true, true);
}
void GAManager::OnNativeAdLoadSuccess(const AdReportInfo& r) {
  UnitEvent("OnNativeAdLoadSuccess", Events::ad_native_load_success, r);
}
void GAManager::OnNativeAdLoadFailed(const AdReportInfo& r) {
  UnitEvent("OnNativeAdLoadFailed", Events::ad_native_load_fail, r);
}
// Same flags as app-open and MRec, so a native impression does not touch the threshold counters.
void GAManager::OnNativeAdImpression(const AdReportInfo& r) {
  Impression("OnNativeAdImpression", Events::ad_native_impression, r, false, false, false);
}

}  // namespace Kestal
