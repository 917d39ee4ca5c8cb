#pragma once
// Fakes of the platform's outside services for the service layer's tests, and a fixture that
// installs them. Each fake records what it was asked and answers as the test set it up, through
// the same threads the real contract names: analytics and consent answer on the main thread in a
// later frame (through the action queue), remote configuration and the network on a worker
// thread of their own.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/threading/main_thread_dispatcher.h"
#include "services/service_ports.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

namespace fakes {

// A value of an analytics parameter as text, for comparisons.
std::string Text(const platform::AnalyticsParameter& parameter);

struct Event {
  std::string name;
  std::vector<platform::AnalyticsParameter> parameters;
  // The named parameter's value as text; throws when absent.
  std::string Param(const std::string& name) const;
  double Real(const std::string& name) const;
  std::vector<std::string> Names() const;
};

class Analytics : public platform::AnalyticsService {
 public:
  platform::DependencyStatus answer = platform::DependencyStatus::Available;
  int checks = 0;
  std::vector<Event> events;
  std::vector<std::thread::id> eventThreads;  // where each event was logged
  std::vector<std::pair<std::string, std::string>> properties;

  void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> onDone) override;
  void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  std::vector<const Event*> Named(const std::string& name) const;
};

struct Revenue {
  platform::AdRevenueRecord record;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class Attribution : public platform::AttributionService {
 public:
  bool refuseStart = false;
  std::vector<std::string> startedWith;
  bool adRevenueStarted = false;
  std::optional<bool> adRevenueDebug;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
  std::vector<Revenue> revenues;

  bool Start(const std::string& devKey, bool debug) override;
  void StartAdRevenue() override { adRevenueStarted = true; }
  void SetAdRevenueDebug(bool debug) override { adRevenueDebug = debug; }
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  void LogAdRevenue(const platform::AdRevenueRecord& record,
                    const std::vector<std::pair<std::string, std::string>>& parameters) override;
};

// Completions run on a thread of the fake's own; Join waits for them.
class RemoteConfig : public platform::RemoteConfigService {
 public:
  platform::TaskState fetchState = platform::TaskState::Completed;
  platform::FetchInfo info{platform::LastFetchStatus::Success};
  std::map<std::string, std::string> remote;  // key to text, source remote once activated

  ~RemoteConfig() override { Join(); }
  void Join();

  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onDone) override;
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(platform::TaskState)> onDone) override;
  platform::FetchInfo Info() const override;
  void ActivateAsync(std::function<void(bool)> onDone) override;
  platform::ConfigValue GetValue(const std::string& key) const override;

  // The threads the completions ran on.
  std::vector<std::thread::id> completionThreads;
  std::map<std::string, std::string> defaults;
  std::optional<std::chrono::seconds> cacheExpiration;

 private:
  void OnWorker(std::function<void()> fn);
  mutable std::mutex lock_;
  std::vector<std::thread> threads_;
  bool activated_ = false;
};

class Consent : public platform::ConsentPlatform {
 public:
  std::optional<platform::FormError> updateError, formError, optionsError;
  platform::ConsentStatus status = platform::ConsentStatus::NotRequired;
  bool canRequestAds = true;
  platform::PrivacyOptionsRequirementStatus optionsRequirement = platform::PrivacyOptionsRequirementStatus::NotRequired;
  int updates = 0, forms = 0, optionsForms = 0;
  std::optional<bool> underAge;

  void RequestConsentInfoUpdate(const platform::ConsentRequestParameters& parameters, Done onDone) override;
  platform::ConsentStatus Status() const override { return status; }
  void LoadAndShowConsentFormIfRequired(Done onDone) override;
  bool CanRequestAds() const override { return canRequestAds; }
  platform::PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override { return optionsRequirement; }
  void ShowPrivacyOptionsForm(Done onDone) override;
};

// Answers each GET on a thread of its own; Join waits for them.
class Network : public platform::Network {
 public:
  platform::Reachability reach = platform::Reachability::ReachableViaLocalAreaNetwork;
  bool getSucceeds = true;
  std::vector<std::string> requested;

  ~Network() override { Join(); }
  void Join();
  platform::Reachability Reach() const override { return reach; }
  void Get(const std::string& url, double timeoutSeconds, std::function<void(const platform::HttpResult&)> onDone) override;

 private:
  std::vector<std::thread> threads_;
};

class Activity : public platform::ActivityBridge {
 public:
  int wifiSettingsOpened = 0;
  std::vector<std::string> opened;
  void RunOnUiThread(std::function<void()> action) override { action(); }
  void OpenWifiSettings() override { ++wifiSettingsOpened; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return url.rfind("https://", 0) == 0;
  }
};

}  // namespace fakes

// A fresh engine with the fakes installed, the action queue's drain in place and a content root
// with the settings tables: GameSettings with its defaults, BuildSettings Development, and
// ServiceSettings with no address, no key and a check every second.
class ServicesTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Replaces the content root's tables and points the engine at it (call before first use).
  void WriteTable(const std::string& name, const std::string& json);
  // Installs the fakes again after Restart().
  void Install();

  fakes::Analytics analytics;
  fakes::Attribution attribution;
  fakes::RemoteConfig remoteConfig;
  fakes::Consent consent;
  fakes::Network network;
  fakes::Activity activity;
  std::string countryCode = "VN";
  std::optional<bool> adEventsOnMainThread;
  ContentRoot content;
};
