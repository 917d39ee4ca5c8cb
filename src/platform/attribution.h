#pragma once
// The install-attribution service: named in-app events with text values, and one ad-revenue
// record per paid impression. The local service appends one JSON line each to
// `attribution.jsonl` in the data folder, as the analytics file does ({"time", "event",
// "params"}; a revenue record is the event "ad_revenue" with its fields and the additional
// parameters, in that order; only once StartAdRevenue has been called). Nothing is recorded
// before Start. The key is never logged. Main thread.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Mediation-network codes of revenue records.
// 1: the network behind the mobile-ads SDK; 3: the ad-mediation SDK.
enum class MediationNetwork { Custom = 0, MobileAds = 1, Network2 = 2, AdMediation = 3, Network4 = 4, Network5 = 5 };
// The name written in revenue records: "Custom", else "Network" followed by the code.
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
