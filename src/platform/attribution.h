#pragma once
// The install-attribution service: named in-app events with text values, and one ad-revenue
// record per paid impression. The local service appends one JSON line each to
// `attribution.jsonl` in the data folder, as the analytics file does ({"time", "event",
// "params"}; a revenue record is the event "ad_revenue" with its fields and the additional
// parameters). Nothing is recorded before Start. The key is never logged. Main thread.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Mediation-network codes of revenue records.
enum class MediationNetwork { Custom = 0, GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3, Fyber = 4, Appodeal = 5 };
const char* MediationNetworkName(MediationNetwork network);

struct AdRevenueRecord {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currency;  // ISO 4217
  double revenue = 0;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  // False (logged, without the key) for an empty key or a service that fails to start.
  virtual bool Start(const std::string& devKey, bool debug) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SetAdRevenueDebug(bool debug) = 0;
  virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  // The parameters in the order given.
  virtual void LogAdRevenue(const AdRevenueRecord& record, const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

// This platform's attribution service.
AttributionService& Attribution();

}  // namespace platform
