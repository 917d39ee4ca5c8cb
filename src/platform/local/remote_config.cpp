/*
 * Serves configuration values read from remote_config.json, with the game's defaults beneath them.
 * The work is queued on one worker: a fetch reads the file into fetched_, an activation copies
 * that to active_, and only then does GetValue see it. Completions run on the worker as well.
 * Settings that may be read only on the main thread are copied to setup_ when a call comes from
 * there, and one mutex guards the state both threads use.
 */
#include "platform/remote_config.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/atomic_file.h"
#include "platform/local/service_resets.h"
#include "platform/local/worker_queue.h"
#include "platform/services_config.h"

namespace platform {
namespace {

using std::chrono::system_clock;
constexpr std::chrono::hours kThrottle{1};

// What a fetch needs from the main thread, taken there: a fetch may be asked for from the worker
// (from the completion of SetDefaultsAsync), where neither services.json nor the engine is read.
struct Setup {
  RemoteFetchMode mode = RemoteFetchMode::Success;
  bool failedStart = false;
  std::filesystem::path file;  // empty without a data folder
};

class LocalRemoteConfig final : public RemoteConfigService {
 public:
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onDone) override {
    // Taken here too, because a fetch started from onDone runs on the worker, where TakeSetup
    // returns without reading anything and the fetch uses what was stored now.
    TakeSetup();
    worker_.Run([this, defaults = std::move(defaults), onDone = std::move(onDone)]() mutable {
      {
        std::lock_guard lock(mutex_);
        defaults_ = std::move(defaults);
      }
      // Called outside the lock, as the mutex is not recursive and onDone may well call GetValue,
      // Info or FetchAsync.
      if (onDone) onDone();
    });
  }

  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskState)> onDone) override {
    TakeSetup();
    // The queued fetch gets a copy of its own, so a later TakeSetup does not alter it.
    Setup setup;
    {
      std::lock_guard lock(mutex_);
      setup = setup_;
    }
    worker_.Run([this, setup, cacheExpiration, onDone = std::move(onDone)] {
      const TaskState state = Fetch(setup, cacheExpiration);
      if (onDone) onDone(state);
    });
  }

  FetchInfo Info() const override {
    std::lock_guard lock(mutex_);
    return info_;
  }

  void ActivateAsync(std::function<void(bool)> onDone) override {
    worker_.Run([this, onDone = std::move(onDone)] {
      bool activated = false;
      {
        std::lock_guard lock(mutex_);
        // Activation replaces the active values as a whole. A second one without a new fetch
        // between finds fresh_ false, changes nothing and reports false.
        if (fresh_) active_ = fetched_;
        activated = std::exchange(fresh_, false);
      }
      if (onDone) onDone(activated);
    });
  }

  ConfigValue GetValue(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    // An active value wins over a default: with "speed" at "1" in the defaults and "2" in the
    // active values, the answer is "2" from Remote. A key in neither map gives a
    // default-constructed ConfigValue.
    if (const auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (const auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
  }

  void Reset() {
    // The wait comes before the lock: queued work takes the same mutex, so waiting with it held
    // would never end.
    worker_.WaitIdle();
    std::lock_guard lock(mutex_);
    // The next caller of TakeSetup is then recorded as the main thread, so the first call after a
    // reset has to come from there.
    mainThread_ = {};
    setup_ = {};
    info_ = {};
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    fresh_ = false;
    lastSuccess_.reset();
  }

 private:
  // On the main thread (the first caller's), reads services.json and the data folder.
  void TakeSetup() {
    std::lock_guard lock(mutex_);
    // A default-constructed id belongs to no running thread, so it can stand for "not recorded
    // yet".
    if (mainThread_ == std::thread::id{}) mainThread_ = std::this_thread::get_id();
    if (std::this_thread::get_id() != mainThread_) return;
    setup_.mode = Services().remoteConfig;
    setup_.failedStart = Services().Fails("remote_config");
    const engine::Engine* e = engine::Engine::TryGet();
    setup_.file = e ? e->Data().Root() / "remote_config.json" : std::filesystem::path();
  }

  TaskState Fetch(const Setup& setup, std::chrono::seconds cacheExpiration);
  bool Read(const std::filesystem::path& file, std::map<std::string, std::string>& values) const;

  mutable std::mutex mutex_;  // guards everything below but the worker
  std::thread::id mainThread_;
  Setup setup_;
  FetchInfo info_;
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool fresh_ = false;  // fetched_ holds values not yet activated
  std::optional<system_clock::time_point> lastSuccess_;
  local::WorkerQueue worker_{"RemoteConfig worker"};  // last: joined before the rest goes
};

TaskState LocalRemoteConfig::Fetch(const Setup& setup, std::chrono::seconds cacheExpiration) {
  const auto now = system_clock::now();
  // Takes the mutex itself, so it must not be called with the lock held.
  auto fail = [&](FetchFailureReason reason) {
    std::lock_guard lock(mutex_);
    info_.status = LastFetchStatus::Failure;
    info_.reason = reason;
    // A throttled fetch at 10:00 reports 11:00 as the end of the throttling.
    if (reason == FetchFailureReason::Throttled) info_.throttledEndTime = now + kThrottle;
    return TaskState::Faulted;
  };
  if (setup.failedStart) {
    engine::log::Error("RemoteConfig: did not start (services.json lists \"remote_config\" under \"failed_start\")");
    return fail(FetchFailureReason::Error);
  }
  switch (setup.mode) {
    case RemoteFetchMode::Throttled: return fail(FetchFailureReason::Throttled);
    case RemoteFetchMode::Error: return fail(FetchFailureReason::Error);
    // Leaves info_ as it was, so Info still tells of the fetch before.
    case RemoteFetchMode::Canceled: return TaskState::Canceled;
    // The task completes although the status stays Pending, so a caller has to look at Info and
    // not at the TaskState alone.
    case RemoteFetchMode::Pending: {
      std::lock_guard lock(mutex_);
      info_.status = LastFetchStatus::Pending;
      return TaskState::Completed;
    }
    case RemoteFetchMode::Success: break;
  }
  {
    std::lock_guard lock(mutex_);
    // With an expiration of 12 hours and a success at 10:00, a fetch at 13:00 completes without
    // reading the file, and one at 22:00 reads it again. An expiration of zero reads it again too.
    // fetchTime and fresh_ are untouched on this path.
    if (lastSuccess_ && now < *lastSuccess_ + cacheExpiration) {  // what was fetched still serves
      info_.status = LastFetchStatus::Success;
      return TaskState::Completed;
    }
  }
  std::map<std::string, std::string> values;
  if (setup.file.empty()) {
    engine::log::Error("RemoteConfig: fetch without a data folder");
    return fail(FetchFailureReason::Error);
  }
  // The file is read without the lock, so GetValue on the main thread does not wait for the disk.
  if (!Read(setup.file, values)) return fail(FetchFailureReason::Error);
  std::lock_guard lock(mutex_);
  // The new values replace the old ones whole. A missing file is a success with an empty map, and
  // activating that brings the defaults back for every key.
  fetched_ = std::move(values);
  fresh_ = true;
  lastSuccess_ = now;
  info_.status = LastFetchStatus::Success;
  info_.fetchTime = now;
  return TaskState::Completed;
}

// The file's values as texts (strings as they are, anything else as its JSON text); no file is
// no values. False, logged, for a file that is not one JSON object.
bool LocalRemoteConfig::Read(const std::filesystem::path& file, std::map<std::string, std::string>& values) const {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  const auto text = engine::storage::ReadFile(file);
  nlohmann::json root;
  try {
    // Thrown so that a file that cannot be opened, a parse error and a wrong root type share the
    // one log line in the catch.
    if (!text) throw std::runtime_error("cannot be opened");
    root = nlohmann::json::parse(*text);
    if (!root.is_object()) throw std::runtime_error(std::string("holds ") + root.type_name() + ", not an object of key to value");
  } catch (const std::exception& e) {
    engine::log::Error("RemoteConfig: {} cannot be read: {}", file.string(), e.what());
    return false;
  }
  // The number 3 becomes "3" and true becomes "true", while a string is taken without the quotes
  // that dump would add. A null is left out, so the key falls back to its default.
  for (const auto& [key, value] : root.items())
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return true;
}

LocalRemoteConfig service;

}  // namespace

RemoteConfigService& RemoteConfig() { return service; }

namespace local {
void ResetRemoteConfig() { service.Reset(); }
}  // namespace local

}  // namespace platform
