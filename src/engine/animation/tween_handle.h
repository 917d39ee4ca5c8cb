#pragma once
// TweenHandle: a small value naming one tween of the running engine (pool slot and generation).
//
// It is safe to keep after the tween ended: every operation on an ended tween does nothing and
// IsActive() turns false; a later tween never answers to an old handle. Setters return the
// handle, so options chain:
//   Scale(panel, 1.f, kOpenSeconds).SetEase(Ease::OutBack).OnComplete([this] { Ready(); });
//
// A tween plays at once (after its delay), in game time, eased OutQuad, once. Options that shape
// its start (delay, relative, from) act only before it started. A tween of length 0 has already
// applied its end value and completed when its handle is returned, so options set on it change
// nothing; OnComplete and OnKill attached to it before the next tween update run at once,
// because it already completed.
//
// Loops: a count (below 1 plays once), or -1 for ever. Restart plays each loop from the start,
// Yoyo plays every other loop backwards, Incremental starts each loop where the last one ended
// (shakes and sequences treat it as Restart).
//
// Callbacks run on the main thread, in the tween phase of the frame (or at once, from a control
// call such as Complete). They run only while the tween's owner lives, so they may capture it;
// they may create, complete or kill tweens, this one included. OnUpdate runs after each step,
// OnStepComplete after each loop, OnComplete once at the end, OnKill when it ends for any reason
// but the death of its owner or an error. An exception from a callback or setter is logged with
// the owner's path and kills this tween alone, without further callbacks.
//
// A tween inside a sequence is driven by it, on the sequence's clock: Pause, Play, Restart,
// Complete and SetRealTime do nothing (use the sequence's), Kill takes it out; a loop count of
// -1 plays once there.

#include <cstdint>
#include <functional>

#include "engine/animation/ease.h"

namespace engine {

class Object;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

class TweenHandle {
 public:
  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetDelay(float seconds) const;
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  // The end value is an offset from the start (added; for rotations, turned further by it).
  TweenHandle SetRelative(bool relative = true) const;
  // Plays from `value` (an offset from the current value when `relative`) to the current value,
  // and puts `value` in place at once. Ignored once the tween started.
  TweenHandle From(bool relative = false) const;
  // Real time ignores the time scale (menus while the game stands still).
  TweenHandle SetRealTime(bool realTime = true) const;
  // Hands ownership to `owner` (a component that moves its object, say). A transform tween still
  // ends with the object it drives as well.
  TweenHandle SetOwner(Object& owner) const;

  TweenHandle OnComplete(std::function<void()> fn) const;
  TweenHandle OnUpdate(std::function<void()> fn) const;
  TweenHandle OnKill(std::function<void()> fn) const;
  TweenHandle OnStepComplete(std::function<void()> fn) const;

  void Pause() const;
  void Play() const;
  // Back to its start value, and plays again, delay included.
  void Restart() const;
  // Jumps to the end of its last loop (of the current loop when it loops for ever), runs the
  // callbacks that passing there runs, and ends.
  void Complete() const;
  // Ends it where it is (OnKill runs), or through Complete when `complete`.
  void Kill(bool complete = false) const;

  // Not yet completed nor killed.
  bool IsActive() const;
  // Active and not paused (for a tween in a sequence: the sequence's state).
  bool IsPlaying() const;
  // Seconds played since it (re)started, loops included, delay excluded; and one loop's length.
  float Elapsed() const;
  float Duration() const;

  bool operator==(const TweenHandle&) const = default;

  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no tween
};

}  // namespace engine
