#pragma once
// AppsFlyerManager: starts the install-attribution service and sends its two kinds of record:
// named events with text values, and one ad-revenue record per paid impression.
//
// Start-up (first frame): without an SDK object, or with an empty key (the object's, else
// ServiceSettings'), it logs an error and fails; otherwise it activates the SDK object and
// starts the service through it, waits 0.5 s of game time, starts the ad-revenue module and succeeds,
// unless the service refused to start, which fails. Both operations are dropped without a log
// until the start-up has succeeded, for the rest of the run after a failure. The key is never
// logged. Main thread.

#include <map>
#include <optional>
#include <string>

#include "ads/ad_records.h"
#include "foundation/services/singleton_service_manager.h"
#include "platform/attribution.h"
#include "services/attribution_sdk_object.h"

namespace Kestal {

class AppsFlyerManager : public Core::SingletonServiceManager<AppsFlyerManager> {
 public:
  static constexpr double kStartDelaySeconds = 0.5;
  using Values = std::map<std::string, std::string>;

  engine::Ref<AttributionSdkObject> appsFlyerObjectScript;

  engine::Routine OnFirstFrame() override;

  // An absent map is sent as an empty one.
  static void LogEvent(const std::string& eventName, const std::optional<Values>& eventValues = std::nullopt);
  // `network`: the mediation that served the impression (AdMediation for the primary provider,
  // MobileAds for the secondary provider's units).
  static void MyLogAdRevenue(const Ads::AdReportInfo& report, platform::MediationNetwork network);

  static bool Ready();
};

}  // namespace Kestal
