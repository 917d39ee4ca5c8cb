/*
 * Forwards handle calls to the running engine's tween system, looking the tween up anew on each
 * call. Plain options are written straight into its record, while callbacks and control calls go
 * through the system, which may have to run user code. Without an engine or a live tween, setters
 * change nothing and queries give false or 0.
 */
#include "engine/animation/tween_handle.h"

#include <algorithm>

#include "engine/animation/tween_system.h"
#include "engine/engine.h"

namespace engine {
namespace {

TweenSystem* Tweens() {
  Engine* e = Engine::TryGet();
  return e ? &e->Tweens() : nullptr;
}

detail::TweenRecord* Live(TweenHandle h) {
  TweenSystem* s = Tweens();
  return s ? s->Find(h) : nullptr;
}

// Passes through the system instead of Live because a completed tween that still lingers can run a
// late onComplete or onKill at once.
TweenHandle Attach(TweenHandle h, TweenSystem::Callback which, std::function<void()> fn) {
  if (TweenSystem* s = Tweens()) s->Attach(h, which, std::move(fn));
  return h;
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (auto* r = Live(*this)) r->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  // Ignored once the delay has run out and the tween started; a rewind clears `started`, so it can
  // be set again then. Negative delays become 0.
  if (auto* r = Live(*this); r && !r->started) r->delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (auto* r = Live(*this)) {
    // -1 is kept as the mark for endless; other values below 1 become 1, so 0 and -5 both play
    // once.
    r->loops = count == -1 ? -1 : std::max(count, 1);
    r->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  // Closes on `resolved`, not `started`: a rewind leaves `resolved` set, so a restarted tween
  // keeps its choice.
  if (auto* r = Live(*this); r && !r->resolved) r->relative = relative;
  return *this;
}

TweenHandle TweenHandle::From(bool relative) const {
  if (TweenSystem* s = Tweens()) s->ApplyFrom(*this, relative);
  return *this;
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
  if (auto* r = Live(*this)) r->realTime = realTime;
  return *this;
}

TweenHandle TweenHandle::SetOwner(Object& owner) const {
  if (auto* r = Live(*this)) {
    // Pointer and handle change together so that both name the same owner.
    r->owner = &owner;
    r->ownerHandle = owner.GetHandle();
  }
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  return Attach(*this, &detail::TweenRecord::onComplete, std::move(fn));
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
  return Attach(*this, &detail::TweenRecord::onUpdate, std::move(fn));
}

TweenHandle TweenHandle::OnKill(std::function<void()> fn) const {
  return Attach(*this, &detail::TweenRecord::onKill, std::move(fn));
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
  return Attach(*this, &detail::TweenRecord::onStepComplete, std::move(fn));
}

void TweenHandle::Pause() const {
  if (TweenSystem* s = Tweens()) s->SetPaused(*this, true);
}

void TweenHandle::Play() const {
  if (TweenSystem* s = Tweens()) s->SetPaused(*this, false);
}

void TweenHandle::Restart() const {
  if (TweenSystem* s = Tweens()) s->Restart(*this);
}

void TweenHandle::Complete() const {
  if (TweenSystem* s = Tweens()) s->Complete(*this);
}

void TweenHandle::Kill(bool complete) const {
  TweenSystem* s = Tweens();
  if (!s) return;
  // Completing a top-level tween normally ends it, and the Kill that follows then finds nothing.
  if (complete) s->Complete(*this);
  s->Kill(*this);  // a tween in a sequence does not complete alone: it only leaves
}

bool TweenHandle::IsActive() const {
  return Live(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
  TweenSystem* s = Tweens();
  return s && s->IsPlaying(*this);
}

float TweenHandle::Elapsed() const {
  const auto* r = Live(*this);
  // tau includes the delay: with a delay of 0.5, a tau of 0.3 gives 0 and a tau of 2 gives 1.5.
  return r ? static_cast<float>(std::max(0.0, r->tau - r->delay)) : 0.f;
}

float TweenHandle::Duration() const {
  TweenSystem* s = Tweens();
  const auto* r = Live(*this);
  if (!r) return 0.f;
  // A sequence's length is asked of the system, since its stored duration is refreshed when it
  // advances. A live record implies that `s` is not null.
  return static_cast<float>(r->kind == detail::TweenKind::Sequence ? s->SequenceLength(*this)
                                                                   : r->duration);
}

}  // namespace engine
