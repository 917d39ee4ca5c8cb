/*
 * Writes analytics calls as JSON records to the analytics journal, behind one flag that the
 * dependency check sets. The check's outcome is posted to the service loop, so the flag changes
 * and the callback runs after the call has returned; an event logged in between is dropped with a
 * warning. Both recording methods pass the same gate, build an ordered JSON object and move it
 * into the journal.
 */
#include "platform/analytics.h"

#include "engine/core/log.h"
#include "platform/local/journal.h"
#include "platform/local/service_loop.h"
#include "platform/local/service_resets.h"
#include "platform/services_config.h"

namespace platform {
namespace {

// Records into analytics.jsonl once the dependency check has found everything available; the
// check fails (UnavailableOther) when services.json lists "analytics" under "failed_start".
class LocalAnalytics final : public AnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
    local::Post([this, onDone = std::move(onDone)] {
      const DependencyStatus status = Services().Fails("analytics") ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
      // Set before the callback runs, so that the callback may log its first events straight away.
      // A later check that fails closes the gate again.
      available_ = status == DependencyStatus::Available;
      if (onDone) onDone(status);
    });
  }

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    if (!Ready(name)) return;
    // Made an object explicitly: a default JSON value is null, and an event without parameters
    // would then be written with null instead of {}.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit keeps each value's own type: the integer 3 is written as 3, the text "3" in
    // quotes. Of two parameters with the same name the later value wins.
    for (const AnalyticsParameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    local::AnalyticsJournal().Append(name, std::move(params));
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    if (!Ready("user_property")) return;
    nlohmann::ordered_json params;
    params["name"] = name;
    params["value"] = value;
    local::AnalyticsJournal().Append("user_property", std::move(params));
  }

  void Reset() { available_ = false; }

 private:
  // The gate for both recording methods; the name passed in serves only the warning.
  bool Ready(const std::string& event) const {
    if (!available_) engine::log::Warn("Analytics: \"{}\" dropped: the dependency check has not succeeded", event);
    return available_;
  }

  bool available_ = false;
};

LocalAnalytics analytics;

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

AnalyticsService& Analytics() { return analytics; }

namespace local {
// Goes to the concrete object because the public interface has no reset. Afterwards events are
// dropped until a check succeeds again.
void ResetAnalytics() { analytics.Reset(); }
}  // namespace local

}  // namespace platform
