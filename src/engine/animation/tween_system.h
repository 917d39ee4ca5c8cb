#pragma once
// Runs every tween of the engine. The engine calls Update once per frame (after timed calls and
// routines), KillAll when an object or component is freed, and Clear at shutdown. Main thread
// only. The game uses the front-ends (tweens.h) and TweenHandle, not this class.
//
// Records live in a pool that is reused: a warm frame allocates nothing. A tween made during a
// frame is first advanced by the next one, so its time starts when it was made. Update advances
// the tweens in the order they were made; tweens in a sequence are advanced by their sequence.
//
// Re-entry: callbacks and setters may create, complete, restart or kill any tween, this one
// included; an Update called from one of them does nothing. A record that ends while tween code is
// running is released only once that code has returned, so no function is destroyed while it runs,
// and no slot is reused under a caller.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/animation/tween_record.h"
#include "engine/animation/tween_slots.h"

namespace engine {

class Clock;

class TweenSystem {
 public:
  explicit TweenSystem(const Clock& clock);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  void Update();
  // Kills, silently (no callbacks), every tween that `owner` owns or whose transform it is.
  void KillAll(const Object* owner);
  // Kills every tween silently.
  void Clear();
  std::size_t LiveCount() const { return live_; }

  // ---- for TweenHandle and the front-ends
  // A live record that plays from the next update; fill it through Find, then Launch it.
  TweenHandle Create(Object& owner, detail::TweenKind kind, float seconds);
  // Completes a tween of length 0 now (it stays reachable until the next update, see Attach).
  void Launch(TweenHandle h);
  detail::TweenRecord* Find(TweenHandle h);
  const detail::TweenRecord* Find(TweenHandle h) const;
  using Callback = std::function<void()> detail::TweenRecord::*;
  // On a tween completed at creation, OnComplete and OnKill run at once instead.
  void Attach(TweenHandle h, Callback which, std::function<void()> fn);
  void SetPaused(TweenHandle h, bool paused);
  bool IsPlaying(TweenHandle h) const;
  void Restart(TweenHandle h);
  void Complete(TweenHandle h);
  void Kill(TweenHandle h);
  void ApplyFrom(TweenHandle h, bool relative);
  // Puts `child` into `sequence`, `start` seconds into it. A tween completed at creation comes
  // back to life with its start value, to play when the sequence reaches it. False when `child`
  // is dead, or is already in a sequence, or is `sequence` or holds it (that is logged).
  bool Nest(TweenHandle sequence, TweenHandle child, double start);
  // The end of a sequence's last item or interval.
  double SequenceLength(TweenHandle sequence) const;

 private:
  struct Running {
    std::uint32_t index, generation;
  };
  struct Mark {  // who a record was when an advance began
    std::uint32_t generation, stamp;
  };
  struct Place {  // a point of a tween's timeline
    std::int64_t loop;
    double fraction;
    bool end;
  };
  enum class Ending { Silent, Killed, Completed };
  using Record = detail::TweenRecord;

  // Timing (tween_advance.cpp): `tau` is the time since (re)start, delay included.
  void Advance(std::uint32_t index, double tau);
  bool PlayLeaf(std::uint32_t index, const Place& at, Mark mark);
  void Rewind(std::uint32_t index);
  Place Locate(const Record& r, double played) const;
  // Sequences (sequence_play.cpp).
  bool PlaySequence(std::uint32_t index, const Place& at, Mark mark);
  bool DriveItems(std::uint32_t index, double playhead, Mark mark);
  void RewindItems(std::uint32_t index);
  double LengthOf(const Record& r) const;
  double SpanOf(const Record& r) const;
  // Values (tween_value.cpp); false when the tween died doing it.
  bool Resolve(std::uint32_t index);
  bool Read(std::uint32_t index, glm::vec4& out);
  bool Write(std::uint32_t index, const glm::vec4& value);
  bool ApplyAt(std::uint32_t index, std::int64_t loop, double fraction);
  // Calls and lifetime (tween_system.cpp, tween_pool.cpp).
  bool Fire(std::uint32_t index, Callback which);
  template <class F>
  bool Guard(std::uint32_t index, F& f) {
    return GuardCall(
        index, [](void* c) { (*static_cast<F*>(c))(); }, &f);
  }
  bool GuardCall(std::uint32_t index, void (*call)(void*), void* context);
  bool OwnerAlive(const Record& r) const {
    return detail::Resolve(r.ownerHandle) == r.owner &&
           (!r.subject || detail::Resolve(r.subjectHandle) == r.subject);
  }
  // Ended, or advanced or restarted again since `mark` was taken.
  bool Stale(std::uint32_t index, Mark mark) const {
    const Record& r = pool_[index];
    return r.generation != mark.generation || r.state != detail::TweenState::Live ||
           r.stamp != mark.stamp;
  }
  bool IsLive(std::uint32_t index, std::uint32_t generation) const {
    return generation != 0 && index < pool_.Size() && pool_[index].generation == generation &&
           pool_[index].state == detail::TweenState::Live;
  }
  void Drop(std::uint32_t index, Ending ending);
  void Release(std::uint32_t index);
  void Flush();
  void Compact();

  const Clock& clock_;
  detail::TweenSlots pool_;
  std::vector<std::uint32_t> free_, graveyard_, lingering_;
  std::vector<Running> running_;  // top-level tweens, in the order they were made
  std::size_t live_ = 0;
  int depth_ = 0;  // tween callbacks and setters on the stack
  bool updating_ = false;
};

}  // namespace engine
