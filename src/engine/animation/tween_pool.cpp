// The tween pool: making, finding, ending and releasing records.
#include <algorithm>

#include "engine/animation/tween_system.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Starting capacity of the index lists, not a limit; the records themselves sit in chunks that
// pool_ adds as it grows.
constexpr std::size_t kReserved = 256;

// Unique for the whole run, so a handle kept across engines never names a later tween.
std::uint32_t NextGeneration() {
  static std::uint32_t last = 0;
  // A counter that wraps lands on 0, which IsLive takes to mean no tween, so 0 is stepped over.
  if (++last == 0) ++last;
  return last;
}

}  // namespace

TweenSystem::TweenSystem(const Clock& clock) : clock_(clock) {
  free_.reserve(kReserved);
  graveyard_.reserve(kReserved);
  lingering_.reserve(kReserved);
  running_.reserve(kReserved);
}

TweenSystem::~TweenSystem() {
  Clear();
}

TweenHandle TweenSystem::Create(Object& owner, detail::TweenKind kind, float seconds) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = pool_.Add();
  }
  Record& r = pool_[index];
  // Resetting the record would free both buffers. Release clears them but leaves their capacity,
  // so a reused slot can refill them without allocating.
  auto path = std::move(r.path);  // keep what the slot already allocated
  auto items = std::move(r.items);
  r = Record{};
  r.path = std::move(path);
  r.items = std::move(items);
  r.generation = NextGeneration();
  r.state = detail::TweenState::Live;
  r.kind = kind;
  r.owner = &owner;
  r.ownerHandle = owner.GetHandle();
  // Negative lengths become 0, and so does NaN, since std::max returns its first argument when the
  // comparison fails.
  r.duration = std::max(0.f, seconds);
  r.createdFrame = clock_.FrameCount();
  running_.push_back({index, r.generation});
  ++live_;
  return {index, r.generation};
}

detail::TweenRecord* TweenSystem::Find(TweenHandle h) {
  return IsLive(h.index, h.generation) ? &pool_[h.index] : nullptr;
}

const detail::TweenRecord* TweenSystem::Find(TweenHandle h) const {
  return IsLive(h.index, h.generation) ? &pool_[h.index] : nullptr;
}

// Ends a live record; on a Done or Free one it does nothing. The state changes before the items
// and callbacks are handled, so a nested Drop of the same tween returns at once.
void TweenSystem::Drop(std::uint32_t index, Ending ending) {
  Record& r = pool_[index];
  if (r.state != detail::TweenState::Live) return;
  r.state = detail::TweenState::Done;
  --live_;
  for (std::size_t i = 0; i < r.items.size(); ++i) {  // a sequence's items end with it
    const detail::SequenceItem item = r.items[i];
    if (IsLive(item.index, item.generation))
      Drop(item.index, ending == Ending::Silent ? Ending::Silent : Ending::Killed);
  }
  if (ending != Ending::Silent && r.onKill && OwnerAlive(r)) {
    std::function<void()> onKill = std::move(r.onKill);
    r.onKill = nullptr;
    Guard(index, onKill);
  }
  // Kept out of the free list until the next Update, so the caller can still attach callbacks to
  // it or nest it.
  if (ending == Ending::Completed && r.launching) {
    r.lingering = true;
    lingering_.push_back(index);
  } else if (updating_ || depth_ > 0) {
    graveyard_.push_back(index);
  } else {
    Release(index);
  }
}

void TweenSystem::Release(std::uint32_t index) {
  Record& r = pool_[index];
  if (r.state == detail::TweenState::Free) return;
  // Marked Free before the functions are destroyed, because their captures may end tweens and come
  // back here. The slot joins the free list last, once its fields are cleared.
  r.state = detail::TweenState::Free;
  r.lingering = false;
  r.get = nullptr;
  r.set = nullptr;
  r.onComplete = r.onUpdate = r.onKill = r.onStepComplete = nullptr;
  r.path.clear();
  r.items.clear();
  free_.push_back(index);
}

void TweenSystem::Flush() {
  if (updating_ || depth_ > 0) return;
  // By index: a released function's captures may end tweens as they are destroyed.
  for (std::size_t i = 0; i < graveyard_.size(); ++i) Release(graveyard_[i]);
  graveyard_.clear();
}

void TweenSystem::Compact() {
  std::erase_if(running_, [this](const Running& e) {
    return !IsLive(e.index, e.generation) || pool_[e.index].parent != detail::kNoParent;
  });
}

void TweenSystem::KillAll(const Object* owner) {
  if (!owner || live_ == 0) return;
  const Handle h = owner->GetHandle();
  // Walks the whole pool, not running_, since Compact takes tweens with a parent out of that list.
  for (std::uint32_t i = 0; i < pool_.Size(); ++i) {
    const Record& r = pool_[i];
    if (r.state == detail::TweenState::Live &&
        (r.ownerHandle == h || (r.subject && r.subjectHandle == h)))
      Drop(i, Ending::Silent);
  }
}

void TweenSystem::Clear() {
  for (std::uint32_t i = 0; i < pool_.Size(); ++i) Drop(i, Ending::Silent);
  // Lingering records are already Done, so the Drop loop above passes over them.
  for (std::uint32_t i : lingering_)
    if (pool_[i].lingering) Release(i);
  lingering_.clear();
  Flush();
  running_.clear();
}

}  // namespace engine
