#pragma once
// The start-up lifecycle shared by the service managers: a status, an initialised flag and
// succeed / failed / finished events (plus a start event for the singleton kind).
//
// Each completed start-up raises exactly one of onInitSucceed and onInitFailed, then
// onInitFinished once. A second start after success throws; after a failure it is allowed.
// The handlers run on the thread that calls them and take no lock.

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/events/listener_list.h"
#include "foundation/services/manager_status.h"

namespace Kestal::Core {

// The state and events; `Name()` is the scene object's name, used by the log lines.
class ServiceLifecycle {
 public:
  ManagerStatus status = ManagerStatus::Idle;
  bool isInitialized = false;
  engine::Listeners<> onInitSucceed, onInitFailed, onInitFinished;

  void AddOnInitSucceedListener(std::function<void()> action) { onInitSucceed.Add(std::move(action)); }
  void AddOnInitFailedListener(std::function<void()> action) { onInitFailed.Add(std::move(action)); }
  void AddOnInitFinishedListener(std::function<void()> action) { onInitFinished.Add(std::move(action)); }
  bool IsInitialized() const { return isInitialized; }
  ManagerStatus GetManagerStatus() const { return status; }

 protected:
  ~ServiceLifecycle() = default;

  // Steps 1 to 3 of every start: the log line, the refusal, the status.
  void BeginStart(const std::string& name, const char* refusal) {
    engine::log::Info("{} is starting...", name);
    if (isInitialized) throw std::logic_error(refusal);
    status = ManagerStatus::Starting;
    isInitialized = false;
  }
  void Succeed(const std::string& name) {
    engine::log::Info("{} init succeed", name);
    isInitialized = true;
    onInitSucceed.Raise();
    Finish(name);
  }
  void Fail(const std::string& name) {
    engine::log::Info("{} init failed", name);
    onInitFailed.Raise();
    Finish(name);
  }

 private:
  void Finish(const std::string& name) {
    engine::log::Info("{} was finished", name);
    status = ManagerStatus::Finished;
    onInitFinished.Raise();
  }
};

inline constexpr const char* kRefuseSecondStart = "Cant start manager multiple times";

}  // namespace Kestal::Core
