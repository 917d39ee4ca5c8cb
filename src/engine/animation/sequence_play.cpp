// Sequences: placing items on a sequence's timeline and driving them along it.
#include <algorithm>

#include "engine/animation/tween_system.h"
#include "engine/core/log.h"

namespace engine {

double TweenSystem::SpanOf(const Record& r) const {
  const double length = r.kind == detail::TweenKind::Sequence ? LengthOf(r) : r.duration;
  const int loops = length <= 0 || r.loops < 0 ? 1 : std::max(r.loops, 1);  // -1 plays once here
  return r.delay + length * loops;
}

double TweenSystem::LengthOf(const Record& r) const {
  double length = r.length;  // items may have grown (more loops, say) since they were placed
  for (const detail::SequenceItem& item : r.items) {
    if (IsLive(item.index, item.generation))
      length = std::max(length, item.start + SpanOf(pool_[item.index]));
  }
  return length;
}

double TweenSystem::SequenceLength(TweenHandle sequence) const {
  const Record* r = Find(sequence);
  return r ? LengthOf(*r) : 0.0;
}

bool TweenSystem::Nest(TweenHandle sequence, TweenHandle child, double start) {
  Record* s = Find(sequence);
  if (!s || s->kind != detail::TweenKind::Sequence || child.generation == 0 ||
      child.index >= pool_.Size() || pool_[child.index].generation != child.generation)
    return false;
  Record& c = pool_[child.index];
  const bool revive = c.state == detail::TweenState::Done && c.lingering;
  if (c.state != detail::TweenState::Live && !revive) return false;
  bool loop = c.parent != detail::kNoParent;
  for (std::uint32_t p = sequence.index; !loop && p != detail::kNoParent; p = pool_[p].parent)
    loop = p == child.index;
  if (loop) {
    log::Error("{} tween: a tween goes into one sequence only, and not into itself",
               s->owner->DebugPath());
    return false;
  }
  if (revive) {  // completed at creation: put its start value back for the sequence to play
    c.state = detail::TweenState::Live;
    c.lingering = false;
    ++live_;
    if (c.kind != detail::TweenKind::Call) ApplyAt(child.index, 0, 0.0);
    if (!IsLive(child.index, child.generation) || !(s = Find(sequence))) return false;
    c.resolved = false;  // read again when the sequence gets there
  }
  c.parent = sequence.index;
  c.paused = false;
  c.started = c.ended = false;
  c.loopsDone = 0;
  c.tau = -1;
  const auto at =
      std::upper_bound(s->items.begin(), s->items.end(), start,
                       [](double t, const detail::SequenceItem& i) { return t < i.start; });
  s->items.insert(at, {child.index, child.generation, start});
  s->length = std::max(s->length, start + SpanOf(c));
  s->lastStart = start;
  return true;
}

bool TweenSystem::PlaySequence(std::uint32_t index, const Place& at, Mark mark) {
  Record& r = pool_[index];
  const bool yoyo = r.loopType == LoopType::Yoyo;
  while (r.loopsDone < at.loop) {  // finish the loop the items are in, then turn or start over
    if (!DriveItems(index, yoyo && (r.loopsDone & 1) ? 0.0 : r.duration, mark)) return false;
    ++r.loopsDone;
    if (!Fire(index, &Record::onStepComplete) || Stale(index, mark)) return false;
    if (!yoyo) {
      RewindItems(index);
      if (Stale(index, mark)) return false;
      r.playhead = 0;
    }
  }
  r.loopsDone = at.loop;
  const double into = at.fraction * r.duration;
  if (!DriveItems(index, yoyo && (at.loop & 1) ? r.duration - into : into, mark)) return false;
  return Fire(index, &Record::onUpdate) && !Stale(index, mark);
}

bool TweenSystem::DriveItems(std::uint32_t index, double playhead, Mark mark) {
  Record& r = pool_[index];
  const bool forward = playhead >= r.playhead;
  r.playhead = playhead;
  // By index: a callback may add items (then one may be met twice, which is harmless).
  const std::size_t n = r.items.size();
  for (std::size_t k = 0; k < n && k < r.items.size(); ++k) {
    const detail::SequenceItem item = r.items[forward ? k : n - 1 - k];
    if (!IsLive(item.index, item.generation)) continue;
    const Record& c = pool_[item.index];
    const double local = playhead - item.start;
    if (local < 0 && c.tau < 0) continue;  // not reached yet
    const double span = SpanOf(c);
    if (c.ended && local >= span && c.tau >= span) continue;  // done with
    Advance(item.index, local);
    if (Stale(index, mark)) return false;
  }
  return true;
}

void TweenSystem::RewindItems(std::uint32_t index) {
  const std::uint32_t generation = pool_[index].generation;
  for (std::size_t k = pool_[index].items.size(); k-- > 0;) {  // the last first: the first wins
    const detail::SequenceItem item = pool_[index].items[k];
    if (!IsLive(item.index, item.generation)) continue;
    Rewind(item.index);
    if (IsLive(item.index, item.generation)) pool_[item.index].tau = -1;
    if (!IsLive(index, generation)) return;
  }
  pool_[index].playhead = 0;
}

}  // namespace engine
