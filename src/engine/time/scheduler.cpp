/*
 * Drives coroutines as pooled tasks. Start binds a routine to a slot and runs its first step, an
 * awaitable parks it through Suspend, and ResumeRoutines or ResumeAfterFixedStep wakes it once its
 * wait is over. Nested routines share the root's task, whose `current` names the frame to resume.
 * Each resumption goes through Resume, which calls Finish when the root is done or a stop was
 * requested. Ids pair a slot with a generation, so an id kept after its task ended no longer
 * matches.
 */
#include "engine/time/scheduler.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {

// ---- the coroutine glue

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // The child joins its parent's task, so a wait inside it suspends the whole chain. Returning its
  // handle transfers control straight into its first step.
  auto& p = handle_.promise();
  p.continuation = parent;
  p.task = parent.promise().task;
  p.task->current = handle_;
  return handle_;
}

// Hands control back to the awaiting routine. The finished frame stays suspended here until it is
// destroyed, so the parent's await_resume can still read its error, and Resume can ask
// root.done().
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
  auto& p = done.promise();
  if (p.continuation) {
    p.task->current = p.continuation;
    return p.continuation;
  }
  // No parent to continue: control returns to the resume() call in Scheduler::Resume.
  return std::noop_coroutine();
}

namespace detail {
void SuspendOn(Routine::Handle current, WaitKind kind, double seconds,
               std::function<bool()> condition) {
  RoutineTask* task = current.promise().task;
  task->scheduler->Suspend(current, kind, seconds, std::move(condition));
}
}  // namespace detail

// ---- routines


Scheduler::~Scheduler() { Clear(); }

RoutineId Scheduler::Start(Object* owner, Routine routine) {
  if (routine.Empty()) return {};
  std::uint32_t index;
  if (!freeTasks_.empty()) {
    index = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  RoutineTask& t = tasks_[index];
  t.scheduler = this;
  t.owner = owner;
  t.ownerHandle = owner ? owner->GetHandle() : Handle{};
  t.root = routine.Release();
  t.current = t.root;
  t.root.promise().task = &t;
  t.wait = WaitKind::None;
  t.live = true;
  t.stopRequested = false;
  ++liveTasks_;
  // Taken before the first step, which may already finish the task. A fresh slot then gives {0, 1}
  // while its generation has moved on to 2, so IsRunning(id) is false.
  const RoutineId id{index, t.generation};
  Resume(index);
  return id;
}

void Scheduler::Suspend(Routine::Handle current, WaitKind kind, double seconds,
                        std::function<bool()> condition) {
  RoutineTask& t = *current.promise().task;
  t.current = current;
  t.wait = kind;
  // Ready refuses to wake a task in this same frame. A wait of 0 seconds begun in frame 10 is due
  // at once but resumes in frame 11 at the earliest.
  t.waitFrame = clock_.FrameCount();
  t.condition = std::move(condition);
  switch (kind) {
    case WaitKind::GameSeconds: t.wakeAt = clock_.Time() + seconds; break;
    case WaitKind::RealSeconds: t.wakeAt = clock_.RealTime() + seconds; break;
    // Holds the fixed time at the start of the wait, not a deadline: the task wakes when
    // FixedTime() has moved strictly past it.
    case WaitKind::FixedStep: t.wakeAt = clock_.FixedTime(); break;
    default: t.wakeAt = 0; break;
  }
}

void Scheduler::Resume(std::uint32_t index) {
  RoutineTask& t = tasks_[index];
  t.running = true;
  t.wait = WaitKind::None;
  t.condition = nullptr;
  t.current.resume();
  t.running = false;
  // A stop requested during the step takes effect here, when the coroutine is suspended and its
  // frame may be destroyed.
  if (t.root.done() || t.stopRequested) Finish(index);
}

void Scheduler::Finish(std::uint32_t index) {
  RoutineTask& t = tasks_[index];
  if (!t.live) return;
  // Copied out because the promise dies with the frame. A routine stopped midway has no final
  // error to report.
  std::exception_ptr error = t.root.done() ? t.root.promise().error : nullptr;
  Routine::Handle root = t.root;
  const Object* owner = t.owner;
  // The slot is released before the frames are destroyed: destructors of routine locals may call
  // Stop or Start, and must find this task already ended. From here on only the local copies are
  // used, as the slot may be taken again.
  t.live = false;
  t.root = {};
  t.current = {};
  t.condition = nullptr;
  t.owner = nullptr;
  ++t.generation;
  --liveTasks_;
  freeTasks_.push_back(index);
  root.destroy();  // destroys nested routines too: each parent frame owns its child
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      log::UncaughtError(detail::OwnerPath(owner) + " routine", e.what());
    } catch (...) {
      log::UncaughtError(detail::OwnerPath(owner) + " routine", "unknown exception");
    }
  }
}

void Scheduler::Stop(RoutineId id) {
  if (id.index >= tasks_.size()) return;
  RoutineTask& t = tasks_[id.index];
  if (!t.live || t.generation != id.generation) return;
  // A frame must not be destroyed while it executes, so only leave a request for Resume.
  if (t.running) {
    t.stopRequested = true;
    return;
  }
  Finish(id.index);
}

void Scheduler::StopAll(const Object* owner) {
  if (liveTasks_ == 0) return;
  for (std::uint32_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = tasks_[i];
    if (!t.live || t.owner != owner) continue;
    if (t.running) {
      t.stopRequested = true;
    } else {
      Finish(i);
    }
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return id.index < tasks_.size() && tasks_[id.index].live &&
         tasks_[id.index].generation == id.generation;
}

bool Scheduler::Ready(const RoutineTask& t) const {
  if (clock_.FrameCount() <= t.waitFrame) return false;
  switch (t.wait) {
    case WaitKind::Frame: return true;
    case WaitKind::GameSeconds: return clock_.Time() >= t.wakeAt;
    case WaitKind::RealSeconds: return clock_.RealTime() >= t.wakeAt;
    case WaitKind::Until: return t.condition();
    default: return false;
  }
}

void Scheduler::ResumeRoutines() {
  // Slots appended during the pass are left for the next one. A freed slot reused further on may
  // be visited, but its waitFrame holds it back.
  const std::size_t n = tasks_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    RoutineTask& t = tasks_[i];
    if (!t.live || t.running || t.wait == WaitKind::None) continue;
    // Checked before Ready, since a condition may use the owner it was written for.
    if (t.owner && detail::Resolve(t.ownerHandle) != t.owner) {
      Finish(i);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(t);
    } catch (const std::exception& e) {
      log::UncaughtError(detail::OwnerPath(t.owner) + " routine condition", e.what());
      Finish(i);
      continue;
    }
    if (ready) Resume(i);
  }
}

void Scheduler::ResumeAfterFixedStep() {
  if (liveTasks_ == 0) return;
  const std::size_t n = tasks_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    RoutineTask& t = tasks_[i];
    if (t.live && !t.running && t.wait == WaitKind::FixedStep && clock_.FixedTime() > t.wakeAt)
      Resume(i);
  }
}

void Scheduler::Clear() {
  for (std::uint32_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i].live) Finish(i);
  for (std::uint32_t i = 0; i < timers_.size(); ++i)
    if (timers_[i].live) Cancel({i, timers_[i].generation});
}

}  // namespace engine
