// A tween's timeline: delay, loops, the end, and the callbacks met on the way.
#include <algorithm>
#include <cmath>

#include "engine/animation/tween_system.h"

namespace engine {
namespace {

// Frame times add up in steps that rarely land on an end exactly.
constexpr double kEndSlack = 1e-6;

}  // namespace

TweenSystem::Place TweenSystem::Locate(const Record& r, double played) const {
  if (r.duration <= 0) return {0, 1.0, true};
  const int loops = r.loops < 0 && r.parent == detail::kNoParent ? -1 : std::max(r.loops, 1);
  if (loops > 0 && played >= r.duration * loops - kEndSlack) return {loops - 1, 1.0, true};
  const double loop = std::floor(played / r.duration);
  const double fraction = std::clamp(played / r.duration - loop, 0.0, 1.0);
  return {static_cast<std::int64_t>(loop), fraction, false};
}

void TweenSystem::Advance(std::uint32_t index, double tau) {
  Record& r = pool_[index];
  if (r.state != detail::TweenState::Live) return;
  const Mark mark{r.generation, ++r.stamp};
  if (!OwnerAlive(r)) {
    Drop(index, Ending::Silent);
    return;
  }
  if (r.kind == detail::TweenKind::Sequence) r.duration = LengthOf(r);
  const double before = r.tau;
  r.tau = tau;
  if (tau < r.delay) {
    if (r.started && before >= r.delay) Rewind(index);  // its sequence played back past its start
    return;
  }
  if (!r.started) {
    r.started = true;
    if (!Resolve(index) || Stale(index, mark)) return;
  }
  const Place at = Locate(r, tau - r.delay);
  const bool played = r.kind == detail::TweenKind::Sequence ? PlaySequence(index, at, mark)
                                                            : PlayLeaf(index, at, mark);
  if (!played) return;
  if (!at.end) {
    r.ended = false;
    return;
  }
  if (r.ended) return;
  r.ended = true;
  if (!Fire(index, &Record::onStepComplete) || Stale(index, mark)) return;
  if (!Fire(index, &Record::onComplete) || Stale(index, mark)) return;
  if (r.parent == detail::kNoParent) Drop(index, Ending::Completed);
}

bool TweenSystem::PlayLeaf(std::uint32_t index, const Place& at, Mark mark) {
  Record& r = pool_[index];
  if (r.kind != detail::TweenKind::Call &&
      (!ApplyAt(index, at.loop, at.fraction) || Stale(index, mark)))
    return false;
  if (!Fire(index, &Record::onUpdate) || Stale(index, mark)) return false;
  while (r.loopsDone < at.loop) {  // each loop finished on the way; the last one is the end's
    ++r.loopsDone;
    if (!Fire(index, &Record::onStepComplete) || Stale(index, mark)) return false;
  }
  r.loopsDone = at.loop;  // lower when its sequence plays it backwards
  return true;
}

void TweenSystem::Rewind(std::uint32_t index) {
  Record& r = pool_[index];
  const std::uint32_t generation = r.generation;
  if (r.kind == detail::TweenKind::Sequence) {
    RewindItems(index);
  } else if (r.started && r.resolved && r.kind != detail::TweenKind::Call) {
    ApplyAt(index, 0, 0.0);
  }
  if (!IsLive(index, generation)) return;
  r.started = false;
  r.ended = false;
  r.loopsDone = 0;
  r.playhead = 0;
}

}  // namespace engine
