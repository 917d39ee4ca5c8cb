/*
 * Finds or makes the registry shared by the running engine's animators, and advances the
 * registered ones from one system callback. Each animator stores its own slot in the list, so Add
 * and Remove need no search. While Update runs, Remove only nulls the slot, and the list is
 * compacted afterwards.
 */
#include "engine/animation/skeletal/animator_registry.h"

#include "engine/animation/skeletal/animator.h"
#include "engine/engine.h"

namespace engine::detail {

std::shared_ptr<AnimatorRegistry> AnimatorRegistry::ForCurrentEngine() {
  // One engine runs at a time; a registry whose engine is gone has been let go by its systems.
  static std::weak_ptr<AnimatorRegistry> current;
  Engine& engine = Engine::Get();
  std::shared_ptr<AnimatorRegistry> registry = current.lock();
  if (registry && registry->engine_ == &engine) return registry;
  registry = std::make_shared<AnimatorRegistry>();
  registry->engine_ = &engine;
  engine.AddSystem(Phase::Animation, [registry] { registry->Update(); });
  current = registry;
  return registry;
}

void AnimatorRegistry::Add(Animator& animator) {
  if (animator.registryIndex_ >= 0) return;
  animator.registryIndex_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
  ++live_;
}

void AnimatorRegistry::Remove(Animator& animator) {
  const int i = animator.registryIndex_;
  if (i < 0 || static_cast<std::size_t>(i) >= animators_.size() || animators_[static_cast<std::size_t>(i)] != &animator)
    return;
  animator.registryIndex_ = -1;
  --live_;
  if (updating_) {
    animators_[static_cast<std::size_t>(i)] = nullptr;
    holes_ = true;
    return;
  }
  // The last animator fills the gap: removing slot 1 of 4 moves slot 3 into it, so order is not
  // kept.
  Animator* last = animators_.back();
  animators_.pop_back();
  if (last != &animator) {
    animators_[static_cast<std::size_t>(i)] = last;
    last->registryIndex_ = i;
  }
}

void AnimatorRegistry::Update() {
  const float dt = engine_->GetClock().Delta();
  updating_ = true;
  // Goes by index and reads the size anew each time, because an Add during Advance may reallocate
  // the list.
  for (std::size_t i = 0; i < animators_.size(); ++i)  // those added meanwhile start this frame
    if (Animator* a = animators_[i]) Guarded(*a, "Animation", [&] { a->Advance(dt * a->speed); });
  updating_ = false;
  if (!holes_) return;
  holes_ = false;
  std::erase(animators_, nullptr);
  // Compaction shifts the slots behind a hole; with a stale index, Remove would not find its
  // animator.
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->registryIndex_ = static_cast<int>(i);
}

}  // namespace engine::detail
