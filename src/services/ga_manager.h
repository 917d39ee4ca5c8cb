#pragma once
// GAManager: the game's only road to analytics.
//
// Static operations (main thread): events, checkpoints, user properties and virtual currency.
// Every one is dropped silently, not queued, until FirebaseManager's dependency check has
// succeeded. Checkpoint(path, checkpoint) sends "checkpoint_PP_CC", each number padded with "0"
// to at least two digits (a longer number keeps all its digits).
//
// The instance registers 21 handlers with the ads manager at its first frame and turns each ad
// event into analytics events; a paid impression also becomes an attribution revenue record and,
// for interstitial and rewarded ads, a step of the revenue threshold counters. Those two steps
// have gates of their own and run whether or not analytics is ready. The ads manager may raise
// its events on any thread; a handler called off the main thread is handed to the main thread
// (the next drain of the action queue), so everything here runs there.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ad_records.h"
#include "foundation/singletons/singleton_component.h"
#include "platform/analytics.h"

namespace Kestal {

using AnalyticsParameters = std::vector<platform::AnalyticsParameter>;

class GAManager : public Core::SingletonComponent<GAManager> {
 public:
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
  static void LogEvent(const std::string& eventName, const std::string& parameterName, const char* value);
  static void LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t value);
  static void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t value);
  static void LogEvent(const std::string& eventName, const std::string& parameterName, double value);
  static void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters);

  static void Checkpoint(int checkpoint);
  static void Checkpoint(int path, int checkpoint);
  // "checkpoint_" + path + "_" + checkpoint, padded as above.
  static std::string CheckpointName(int path, int checkpoint);

  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetUserProperty(const std::string& name, const char* value);
  static void SetUserProperty(const std::string& name, std::int32_t value);
  static void SetUserProperty(const std::string& name, std::int64_t value);
  static void SetUserProperty(const std::string& name, bool value);  // "True" / "False"

  static void VirtualCurrencyEarn(const std::string& currency, double value, const std::string& source);
  static void VirtualCurrencySpent(const std::string& currency, double value, const std::string& itemName);

  // Whether analytics records: the dependency check has succeeded.
  static bool Ready();

  engine::Routine OnFirstFrame() override;

  // The format's impression event with the six revenue parameters, and the standard one.
  void LogAdImpression(const Ads::AdReportInfo& report);
  void LogCustomAdImpression(const std::string& eventName, const Ads::AdReportInfo& report);

  void OnAppOpenAdImpression(const Ads::AdReportInfo& report);
  void OnBannerAdImpression(const Ads::AdReportInfo& report);
  void OnInterAdCall(const std::string& placement);
  void OnInterAdLoadSuccess(const Ads::AdReportInfo& report);
  void OnInterAdLoadFailed(const Ads::AdReportInfo& report);
  void OnInterAdShowSuccess(const Ads::AdReportInfo& report);
  void OnInterAdShowFailed(const Ads::AdReportInfo& report);
  void OnInterAdClicked(const Ads::AdReportInfo& report);
  void OnInterAdImpression(const Ads::AdReportInfo& report);
  void OnMRecAdImpression(const Ads::AdReportInfo& report);
  void OnRewardedAdCall(const std::string& placement);
  void OnRewardedAdLoadSuccess(const Ads::AdReportInfo& report);
  void OnRewardedAdLoadFailed(const Ads::AdReportInfo& report);
  void OnRewardedAdShowSuccess(const Ads::AdReportInfo& report);
  void OnRewardedAdShowFailed(const Ads::AdReportInfo& report);
  void OnRewardedAdClicked(const Ads::AdReportInfo& report);
  void OnRewardedAdReceivedReward(const Ads::AdReportInfo& report);
  void OnRewardedAdImpression(const Ads::AdReportInfo& report);
  void OnNativeAdLoadSuccess(const Ads::AdReportInfo& report);
  void OnNativeAdLoadFailed(const Ads::AdReportInfo& report);
  void OnNativeAdImpression(const Ads::AdReportInfo& report);

 private:
  void Impression(const char* handler, const char* eventName, const Ads::AdReportInfo& report, bool logReport,
                  bool thresholds, bool secondaryUnits);
  static void UnitEvent(const char* handler, const char* eventName, const Ads::AdReportInfo& report);
  static void ErrorEvent(const char* handler, const char* eventName, const Ads::AdReportInfo& report);
  static void CallEvent(const char* handler, const char* eventName, const std::string& placement);
  void Register();
};

}  // namespace Kestal
