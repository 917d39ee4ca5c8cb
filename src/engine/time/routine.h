#pragma once
// Routines: C++20 coroutines that wait for time, frames or conditions.
//
//   Routine Walker::Turn(Vec3 end) {
//     co_await WalkTo(end, kRunwaySeconds);   // a nested routine: runs at once, resumes us after
//     co_await RealSeconds(kVoteSeconds);
//   }
//   StartRoutine(Turn(end));                  // first step runs now
//
// A routine belongs to the component that started it and ends with it: destroying the owner or
// deactivating its object destroys the coroutine frames, so a routine may use its owner's
// `this`. Take parameters by value and never make a capturing lambda a coroutine: its captures
// die at the first wait. An exception that leaves a nested routine reaches the routine that
// awaits it; one that leaves the outermost routine is logged with the owner's path and ends it.
// Main thread only.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle done) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Handle continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;
    RoutineTask* task = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // An empty routine does nothing when started (a hook that has no routine returns one).
  bool Empty() const { return !handle_; }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs its first step at once, inside the awaiting routine's task.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended task waits for.
enum class WaitKind { None, Frame, GameSeconds, RealSeconds, FixedStep, Until };

namespace detail {
// Registers the current task's wait; called by the awaitables below.
void SuspendOn(Routine::Handle current, WaitKind kind, double seconds,
               std::function<bool()> condition);
}  // namespace detail

// Waits until the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitKind::Frame, 0, nullptr);
  }
  void await_resume() const noexcept {}
};

// Waits for `seconds` of game time (stands still while the time scale is 0). A wait of 0
// ends in the next frame. Reusable: awaiting it again starts a new wait of the same length.
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitKind::GameSeconds, seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

// Waits for `seconds` of real time, whatever the time scale.
struct RealSeconds {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitKind::RealSeconds, seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

// Waits until just after the next fixed step.
struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitKind::FixedStep, 0, nullptr);
  }
  void await_resume() const noexcept {}
};

// Checks `condition` once per frame, from the next frame on, and resumes when it holds.
// Name it before awaiting it (`engine::Until ready(...); co_await ready;`) when the condition
// holds anything with a destructor: g++ 12 destroys a temporary awaitable twice when it is
// ready at once, and a captured shared_ptr is then released twice.
struct Until {
  std::function<bool()> condition;
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitKind::Until, 0, condition);
  }
  void await_resume() const noexcept {}
};

inline Until While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
