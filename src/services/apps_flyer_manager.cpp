/*
 * Starts the attribution service in a routine and gates all sending on its outcome. The start goes
 * through the SDK object, which holds the key and remembers whether the service accepted it; after
 * a delay the routine checks that answer and reports success or failure to the base class.
 * LogEvent and MyLogAdRevenue ask Ready first, then go straight to the port.
 */
#include "services/apps_flyer_manager.h"

#include <fmt/format.h>

#include "services/service_ports.h"
#include "services/service_settings.h"

namespace Kestal {

engine::Routine AppsFlyerManager::OnFirstFrame() {
  co_await SingletonServiceManager::OnFirstFrame();
  engine::log::Info("AppsFlyerManager: startSDK");
  AttributionSdkObject* sdk = appsFlyerObjectScript.TryGet();
  if (!sdk) {
    engine::log::Error("AppsFlyerManager: _appsFlyerObjectScript is null");
    OnInitFailedHandler();
    co_return;
  }
  if (sdk->devKey.empty()) {
    // Written into the object itself, because StartService reads the key from there; a key already
    // set on the object wins.
    if (const ServiceSettings* settings = ServiceSettings::Instance()) sdk->devKey = settings->attributionKey;
  }
  if (sdk->devKey.empty()) {
    engine::log::Error("AppsFlyerManager: missing dev key");
    OnInitFailedHandler();
    co_return;
  }
  sdk->Owner().SetActive(true);
  // The result is not used here; Started gives the same answer after the wait.
  sdk->StartService();
  co_await engine::Seconds(kStartDelaySeconds);
  // Looked up again because the object may have been destroyed while the routine was suspended,
  // which would leave the old pointer dangling.
  sdk = appsFlyerObjectScript.TryGet();
  if (!sdk || !sdk->Started()) {
    engine::log::Error("AppsFlyerManager: the attribution service did not start");
    OnInitFailedHandler();
    co_return;
  }
  platform::AttributionService& service = AttributionPort();
  service.StartAdRevenue();
  service.SetAdRevenueDebug(sdk->isDebug);
  OnInitSucceedHandler();
}

bool AppsFlyerManager::Ready() {
  // TryInstance can give null, so callers may ask before the manager exists.
  const AppsFlyerManager* manager = TryInstance();
  return manager && manager->IsInitialized();
}

void AppsFlyerManager::LogEvent(const std::string& eventName, const std::optional<Values>& eventValues) {
  if (!Ready()) return;
  engine::log::Debug("AppsFlyerManager:LogEvent: {}", eventName);
  AttributionPort().LogEvent(eventName, eventValues ? *eventValues : Values{});
}

void AppsFlyerManager::MyLogAdRevenue(const Ads::AdReportInfo& report, platform::MediationNetwork network) {
  // An impression without revenue info is dropped, since the record below is filled from it.
  if (!Ready() || !report.adRevenueInfo) return;
  const Ads::AdRevenueInfo& revenue = *report.adRevenueInfo;
  platform::AdRevenueRecord record;
  record.monetizationNetwork = revenue.AdSource;
  record.mediationNetwork = network;
  record.currency = revenue.Currency;
  record.revenue = revenue.Value;
  const std::vector<std::pair<std::string, std::string>> parameters = {
      {"country", MediationCountryCode()},
      {"ad_unit", revenue.AdUnitName},
      {"ad_type", revenue.AdFormat},
      {"placement", revenue.Placement.value_or("")},
  };
  engine::log::Info("{0}: Mote Network: {1}, Medi Network: {2}, Currency: {3}, Revenue: {4}", "AppsFlyerManager",
                    record.monetizationNetwork, platform::MediationNetworkName(network), record.currency,
                    record.revenue);
  std::string line = "AppsFlyerManager: Additional Parameter: ";
  for (const auto& [key, value] : parameters) line += fmt::format("{}: {}, ", key, value);
  engine::log::Info("{}", line);
  AttributionPort().LogAdRevenue(record, parameters);
}

}  // namespace Kestal
