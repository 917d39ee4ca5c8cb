#pragma once
// The remote-configuration service: defaults registered by the game, values fetched from the
// remote side, activated, then read by key with the source they came from. The local service
// answers from `remote_config.json` in the data folder (one object, key to value; absent: the
// remote side sends nothing); services.json can make its fetch fail, be throttled or pending.
//
// A fetch reads the file anew unless a successful one lies less than its cache expiration back.
// services.json: "throttled" fails it with reason Throttled and a throttle end an hour ahead,
// "error" (or a broken file, logged with its name) with reason Error, "pending" completes with
// the status Pending, "canceled" ends the task Canceled; a failed fetch brings no values.
// Activation makes the fetched values the ones read, and reports whether there were new ones.
//
// Threads: the completions of SetDefaultsAsync, FetchAsync and ActivateAsync run on a worker
// thread of the service, never on the caller's. GetValue and Info may be called from any thread
// once the completion they follow has run.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

enum class ValueSource { Static = 0, Remote = 1, Default = 2 };
const char* ValueSourceName(ValueSource source);  // "StaticValue", "RemoteValue", "DefaultValue"

// A value as text, with readings by type; a reading that does not fit is nothing.
struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  std::optional<bool> Bool() const;         // "true"/"false" (any case), "1"/"0"
  std::optional<long long> Long() const;    // a whole number, nothing else on the line
  std::optional<double> Double() const;     // a finite real number
};

enum class TaskState { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point fetchTime{}, throttledEndTime{};
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onDone) = 0;
  virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskState)> onDone) = 0;
  virtual FetchInfo Info() const = 0;
  virtual void ActivateAsync(std::function<void(bool activated)> onDone) = 0;
  // The activated remote value, else the default, else an empty static value.
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// This platform's service.
RemoteConfigService& RemoteConfig();

}  // namespace platform
