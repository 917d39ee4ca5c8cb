// Timed and repeating calls of the scheduler.
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace engine {

TimerId Scheduler::Invoke(Object* owner, std::function<void()> action, double delay,
                          double interval) {
  std::uint32_t index;
  if (!freeTimers_.empty()) {
    index = freeTimers_.back();
    freeTimers_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(timers_.size());
    timers_.emplace_back();
  }
  Timer& t = timers_[index];
  t.owner = owner;
  t.ownerHandle = owner ? owner->GetHandle() : Handle{};
  t.action = std::move(action);
  // A negative delay counts as 0: the call is due at once but still waits for RunTimers to reach
  // it.
  t.due = clock_.Time() + (delay < 0 ? 0 : delay);
  t.interval = interval;
  t.live = true;
  return {index, t.generation};
}

void Scheduler::Cancel(TimerId id) {
  if (id.index >= timers_.size()) return;
  Timer& t = timers_[id.index];
  if (!t.live || t.generation != id.generation) return;
  t.live = false;
  t.action = nullptr;  // safe while firing: the firing copy was moved out
  ++t.generation;
  freeTimers_.push_back(id.index);
}

void Scheduler::CancelAll(const Object* owner) {
  for (std::uint32_t i = 0; i < timers_.size(); ++i)
    if (timers_[i].live && timers_[i].owner == owner) Cancel({i, timers_[i].generation});
}

bool Scheduler::IsPending(TimerId id) const {
  return id.index < timers_.size() && timers_[id.index].live &&
         timers_[id.index].generation == id.generation;
}

void Scheduler::RunTimers() {
  // Timers appended by an action wait for the next pass.
  const std::size_t n = timers_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    Timer& t = timers_[i];
    if (!t.live || clock_.Time() < t.due) continue;
    const TimerId id{i, t.generation};
    if (t.owner && detail::Resolve(t.ownerHandle) != t.owner) {
      Cancel(id);
      continue;
    }
    const Object* owner = t.owner;
    // Moved out so that an action may cancel its own timer without destroying the function object
    // it is running in.
    std::function<void()> action = std::move(t.action);
    const bool repeating = t.interval > 0;
    if (repeating) {
      // Counts from the due time, not from now, so lateness does not add up: due at 5 with
      // interval 1 and run at 5.3, it is next due at 6. It fires once per pass, so after a long
      // frame the missed calls follow in later passes.
      t.due += t.interval;
    } else {
      Cancel(id);
    }
    try {
      action();
    } catch (const std::exception& e) {
      log::UncaughtError(detail::OwnerPath(owner) + " timed call", e.what());
    }
    // Fails when the action cancelled its timer, even if the slot was reused, so an old action
    // never overwrites a new timer's.
    if (repeating && IsPending(id)) timers_[i].action = std::move(action);
  }
}

}  // namespace engine
