// Control of one tween through its handle: callbacks, pause, restart, complete, kill.
#include <cmath>

#include "engine/animation/tween_system.h"

namespace engine {

void TweenSystem::Attach(TweenHandle h, Callback which, std::function<void()> fn) {
  if (Record* r = Find(h)) {
    r->*which = std::move(fn);
    return;
  }
  if (h.generation == 0 || h.index >= pool_.Size()) return;
  Record& r = pool_[h.index];
  const bool late = which == &Record::onComplete || which == &Record::onKill;
  if (late && fn && r.generation == h.generation && r.lingering && OwnerAlive(r))
    Guard(h.index, fn);
}

void TweenSystem::SetPaused(TweenHandle h, bool paused) {
  Record* r = Find(h);
  if (r && r->parent == detail::kNoParent) r->paused = paused;
}

bool TweenSystem::IsPlaying(TweenHandle h) const {
  const Record* r = Find(h);
  while (r) {  // a sequence's items end with it, so every parent is live
    if (r->paused) return false;
    if (r->parent == detail::kNoParent) return true;
    r = &pool_[r->parent];
  }
  return false;
}

void TweenSystem::Restart(TweenHandle h) {
  Record* r = Find(h);
  if (!r || r->parent != detail::kNoParent) return;
  ++r->stamp;  // an advance under way stops here
  r->paused = false;
  Rewind(h.index);
  if (Record* again = Find(h)) again->tau = 0;
}

void TweenSystem::Complete(TweenHandle h) {
  Record* r = Find(h);
  if (!r || r->parent != detail::kNoParent) return;
  const double length = r->kind == detail::TweenKind::Sequence ? LengthOf(*r) : r->duration;
  if (r->loops < 0 && length > 0) {  // for ever: end with the loop under way
    const double played = std::max(0.0, r->tau - r->delay);
    r->loops = static_cast<int>(std::floor(played / length)) + 1;
  }
  const int loops = length > 0 ? std::max(r->loops, 1) : 1;
  Advance(h.index, r->delay + length * loops);
}

void TweenSystem::Kill(TweenHandle h) {
  if (Find(h)) Drop(h.index, Ending::Killed);
}

}  // namespace engine
