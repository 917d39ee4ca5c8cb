#pragma once
// The analytics service: named events with parameters, and user properties. The dependency check
// must succeed before anything is recorded. The local service appends one JSON line an event to
// `analytics.jsonl` in the data folder: {"time": ISO 8601 UTC, "event": name, "params": {...}}
// (user properties as the event "user_property" with "name" and "value"); the file is rotated at
// 1 MiB, three files kept, and written out when the application pauses or quits. Main thread;
// the writing happens off it.

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus {
  Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission,
  UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, long long, double> value;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Reports on the main thread, in a later frame.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
  // Dropped (with a warning) before the dependency check has succeeded.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// This platform's analytics service.
AnalyticsService& Analytics();

}  // namespace platform
