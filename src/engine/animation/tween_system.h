#pragma once
// Runs every tween of the engine once per frame, after routines. Main thread only.

#include "engine/core/object.h"

namespace engine {

class Clock;

class TweenSystem {
 public:
  explicit TweenSystem(const Clock& clock) : clock_(clock) {}
  void Update() {}
  void Clear() {}
  void KillAll(const Object* /*owner*/) {}

 private:
  [[maybe_unused]] const Clock& clock_;
};

}  // namespace engine
