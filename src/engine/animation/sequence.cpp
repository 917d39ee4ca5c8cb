/*
 * Builds sequences. The SequenceHandle methods find the running engine's TweenSystem, check
 * through Built that the handle still names a live sequence, and then either work out a start time
 * for Nest or, for an interval, change the record's times themselves. They return *this so that
 * calls chain, and change nothing when the sequence is dead.
 */
#include "engine/animation/sequence.h"

#include <algorithm>

#include "engine/animation/tween_system.h"
#include "engine/engine.h"

namespace engine {
namespace {

// Null with no engine running, which turns calls on a leftover handle into no-ops.
TweenSystem* Tweens() {
  Engine* e = Engine::TryGet();
  return e ? &e->Tweens() : nullptr;
}

// The sequence's record, or nullptr when it is dead or not a sequence.
detail::TweenRecord* Built(TweenSystem* s, TweenHandle h) {
  detail::TweenRecord* r = s ? s->Find(h) : nullptr;
  return r && r->kind == detail::TweenKind::Sequence ? r : nullptr;
}

void InsertCall(TweenSystem* s, SequenceHandle sequence, double at, std::function<void()> fn) {
  detail::TweenRecord* r = Built(s, sequence);
  if (!r) return;
  // A callback is a tween of length 0 under the sequence's own owner; a negative time is moved to
  // 0.
  const TweenHandle call = s->Create(*r->owner, detail::TweenKind::Call, 0);
  s->Find(call)->onComplete = std::move(fn);
  s->Nest(sequence, call, std::max(0.0, at));
}

}  // namespace

SequenceHandle Sequence(Object& owner) {
  return SequenceHandle(Engine::Get().Tweens().Create(owner, detail::TweenKind::Sequence, 0));
}

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
  if (TweenSystem* s = Tweens(); Built(s, *this)) s->Nest(*this, tween, s->SequenceLength(*this));
  return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
  TweenSystem* s = Tweens();
  // AppendInterval leaves lastStart alone: after a 0.3 s item at 0 and an interval of 0.5, Join
  // still starts at 0, while Append would start at 0.8.
  if (detail::TweenRecord* r = Built(s, *this)) s->Nest(*this, tween, r->lastStart);
  return *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, TweenHandle tween) const {
  if (TweenSystem* s = Tweens(); Built(s, *this)) s->Nest(*this, tween, std::max(0.f, atSeconds));
  return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  TweenSystem* s = Tweens();
  if (detail::TweenRecord* r = Built(s, *this))
    r->length = s->SequenceLength(*this) + std::max(0.f, seconds);
  return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  TweenSystem* s = Tweens();
  detail::TweenRecord* r = Built(s, *this);
  if (!r || seconds <= 0) return *this;
  // Measured before the items move, because SequenceLength reads their starts: 0.6 plus 0.5 gives
  // 1.1, but shifting first would count the 0.5 twice.
  r->length = s->SequenceLength(*this) + seconds;
  r->lastStart += seconds;
  for (detail::SequenceItem& item : r->items) item.start += seconds;
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
  if (TweenSystem* s = Tweens(); Built(s, *this))
    InsertCall(s, *this, s->SequenceLength(*this), std::move(fn));
  return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, std::function<void()> fn) const {
  InsertCall(Tweens(), *this, atSeconds, std::move(fn));
  return *this;
}

}  // namespace engine
