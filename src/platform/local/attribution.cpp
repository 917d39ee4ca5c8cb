/*
 * Writes in-app events and ad-revenue records to the attribution journal, guarded by flags that
 * open in order: a successful Start first, then StartAdRevenue. Plain events need the first,
 * revenue records both. The two debug flags only add log lines and never change what is recorded.
 * All of this state sits in one object, which the reset puts back to its initial values.
 */
#include "platform/attribution.h"

#include <iterator>

#include "engine/core/log.h"
#include "platform/local/journal.h"
#include "platform/local/service_resets.h"
#include "platform/services_config.h"

namespace platform {
namespace {

// Records into attribution.jsonl after a successful Start; revenue records also need the
// ad-revenue module started. The key is checked for presence only, and never logged or written.
class LocalAttribution final : public AttributionService {
 public:
  bool Start(const std::string& devKey, bool debug) override {
    if (devKey.empty()) {
      engine::log::Error("Attribution: no key given; not started");
      return false;
    }
    if (Services().Fails("attribution")) {
      engine::log::Error("Attribution: did not start (services.json lists \"attribution\" under \"failed_start\")");
      return false;
    }
    // Reached only past both checks, so a refused Start changes no flag.
    started_ = true;
    debug_ = debug;
    engine::log::Info("Attribution: started{}", debug ? " (debug)" : "");
    return true;
  }

  void StartAdRevenue() override {
    // Order matters: a call made before a successful Start is not remembered and has to be
    // repeated after it.
    if (!started_) return engine::log::Warn("Attribution: the ad-revenue module needs a started service");
    adRevenue_ = true;
  }

  // Stored whatever the state of the service, so it may be set before or after Start.
  void SetAdRevenueDebug(bool debug) override { adRevenueDebug_ = debug; }

  void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    if (!started_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The map iterates in key order, so the parameters are written sorted by key, not in the order
    // the caller added them.
    for (const auto& [key, value] : values) params[key] = value;
    if (debug_) engine::log::Debug("Attribution: event {}", name);
    local::AttributionJournal().Append(name, std::move(params));
  }

  void LogAdRevenue(const AdRevenueRecord& record, const std::vector<std::pair<std::string, std::string>>& parameters) override {
    if (!started_) return;
    if (!adRevenue_) return engine::log::Warn("Attribution: ad revenue dropped: the ad-revenue module was not started");
    // Starts as null and becomes an object at the first assignment below, which always happens.
    // The ordered type keeps insertion order, so the four fixed fields come ahead of the caller's
    // parameters.
    nlohmann::ordered_json params;
    params["monetization_network"] = record.monetizationNetwork;
    params["mediation_network"] = MediationNetworkName(record.mediationNetwork);
    params["currency"] = record.currency;
    params["revenue"] = record.revenue;
    // A parameter named like a fixed field, say "currency", replaces that field's value but stays
    // in its place.
    for (const auto& [key, value] : parameters) params[key] = value;
    if (adRevenueDebug_) engine::log::Debug("Attribution: ad revenue {} {} from {}", record.revenue, record.currency, record.monetizationNetwork);
    local::AttributionJournal().Append("ad_revenue", std::move(params));
  }

  // Assigning a fresh object clears every flag, and covers a flag added later as long as it has a
  // default initializer.
  void Reset() { *this = LocalAttribution(); }

 private:
  bool started_ = false, debug_ = false, adRevenue_ = false, adRevenueDebug_ = false;
};

LocalAttribution attribution;

}  // namespace

const char* MediationNetworkName(MediationNetwork network) {
  static const char* const kNames[] = {"Custom", "MobileAds", "Network2", "AdMediation", "Network4", "Network5"};
  // The code indexes the table, so the names must stay in the enum's numeric order: 3 gives
  // "AdMediation". As unsigned, a negative code becomes a huge one, and the single comparison
  // sends both it and 6 or more to "Custom".
  const auto code = static_cast<unsigned>(network);
  return code < std::size(kNames) ? kNames[code] : "Custom";
}

AttributionService& Attribution() { return attribution; }

namespace local {
void ResetAttribution() { attribution.Reset(); }
}  // namespace local

}  // namespace platform
