// The frame's tween phase, and the guarded calls into game code.
#include "engine/animation/tween_system.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {

void TweenSystem::Update() {
  if (updating_) return;  // from a callback: this frame's pass is already under way
  updating_ = true;
  for (std::uint32_t i : lingering_)
    if (pool_[i].lingering) Release(i);  // not put into a sequence since
  lingering_.clear();
  const std::uint64_t frame = clock_.FrameCount();
  const float gameDelta = clock_.Delta(), realDelta = clock_.RealDelta();
  // Tweens made by callbacks land past `n` and wait for the next frame.
  const std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Running e = running_[i];
    const Record& r = pool_[e.index];
    if (!IsLive(e.index, e.generation) || r.parent != detail::kNoParent || r.paused ||
        r.createdFrame == frame)
      continue;
    Advance(e.index, r.tau + (r.realTime ? realDelta : gameDelta));
  }
  updating_ = false;
  Compact();
  Flush();
}

void TweenSystem::Launch(TweenHandle h) {
  Record* r = Find(h);
  if (!r || r->kind == detail::TweenKind::Sequence || r->duration > 0) return;
  r->launching = true;
  Advance(h.index, 0);
  pool_[h.index].launching = false;
}

bool TweenSystem::GuardCall(std::uint32_t index, void (*call)(void*), void* context) {
  const std::uint32_t generation = pool_[index].generation;
  const char* error = nullptr;
  std::string what;
  ++depth_;
  try {
    call(context);
  } catch (const std::exception& e) {
    what = e.what();
    error = what.c_str();
  } catch (...) {
    error = "unknown exception";
  }
  --depth_;
  if (error) {
    const Record& r = pool_[index];
    const Object* owner = detail::Resolve(r.ownerHandle) == r.owner ? r.owner : nullptr;
    log::UncaughtError((owner ? owner->DebugPath() : std::string("(freed)")) + " tween", error);
    if (IsLive(index, generation)) Drop(index, Ending::Silent);
  }
  Flush();
  return !error;
}

bool TweenSystem::Fire(std::uint32_t index, Callback which) {
  Record& r = pool_[index];
  if (!(r.*which)) return true;
  if (!OwnerAlive(r)) {
    Drop(index, Ending::Silent);
    return false;
  }
  // Moved out while it runs, so that it may replace itself through its handle.
  const std::uint32_t generation = r.generation;
  std::function<void()> fn = std::move(r.*which);
  r.*which = nullptr;
  const bool ok = Guard(index, fn);
  if (IsLive(index, generation) && !(r.*which)) r.*which = std::move(fn);
  return ok;
}

}  // namespace engine
