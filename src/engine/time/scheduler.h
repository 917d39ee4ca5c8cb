#pragma once
// Runs routines and timed calls for their owners. Tasks and timers live in pools that are
// reused, so a warm frame allocates nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <deque>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace engine {

class Clock;

namespace detail {
// Where an error in work owned by `owner` is reported from.
inline std::string OwnerPath(const Object* owner) { return owner ? owner->DebugPath() : "engine"; }
}  // namespace detail

struct RoutineId {
  std::uint32_t index = 0, generation = 0;
  bool operator==(const RoutineId&) const = default;
};

struct TimerId {
  std::uint32_t index = 0, generation = 0;
  bool operator==(const TimerId&) const = default;
};

class Scheduler;

struct RoutineTask {
  Scheduler* scheduler = nullptr;
  Object* owner = nullptr;  // nullptr: owned by the engine
  Handle ownerHandle;
  Routine::Handle root;
  Routine::Handle current;  // the innermost routine that is suspended
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  std::uint64_t waitFrame = 0;  // the frame the wait began; it never ends in that frame
  std::function<bool()> condition;
  std::uint32_t generation = 1;
  bool live = false;
  bool running = false;  // being resumed right now
  bool stopRequested = false;  // stopped while running; destroyed once it suspends
};

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts `routine` for `owner` and runs its first step now. An empty routine returns {}.
  RoutineId Start(Object* owner, Routine routine);
  // Ends a routine; its frames are destroyed. Unknown or finished ids are ignored. A routine
  // may stop itself: it is then destroyed when it next suspends or ends.
  void Stop(RoutineId id);
  void StopAll(const Object* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t RunningCount() const { return liveTasks_; }

  // Calls `action` after `delay` seconds of game time, then every `interval` seconds when
  // `interval` > 0. Actions run in the frame's timed-call phase.
  TimerId Invoke(Object* owner, std::function<void()> action, double delay, double interval = 0);
  void Cancel(TimerId id);
  void CancelAll(const Object* owner);
  bool IsPending(TimerId id) const;

  // Engine phases.
  void RunTimers();
  void ResumeRoutines();
  void ResumeAfterFixedStep();
  void Clear();

  // Called by the awaitables through detail::SuspendOn.
  void Suspend(Routine::Handle current, WaitKind kind, double seconds,
               std::function<bool()> condition);

 private:
  struct Timer {
    Object* owner = nullptr;
    Handle ownerHandle;
    std::function<void()> action;
    double due = 0, interval = 0;
    std::uint32_t generation = 1;
    bool live = false;
  };

  void Resume(std::uint32_t index);
  void Finish(std::uint32_t index);
  bool Ready(const RoutineTask& task) const;

  const Clock& clock_;
  std::deque<RoutineTask> tasks_;  // a deque: promises point at their task
  std::vector<std::uint32_t> freeTasks_;
  std::size_t liveTasks_ = 0;
  std::deque<Timer> timers_;
  std::vector<std::uint32_t> freeTimers_;
};

}  // namespace engine
