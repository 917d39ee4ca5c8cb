/*
 * Gives a component its enabled switch and forwards its timed work to the engine's scheduler.
 * Routines and timers are started with the component as owner, which lets StopAllRoutines and
 * CancelAllInvokes end them together. A change of the enabled flag reaches the world only for a
 * created component on an active object.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

std::string Component::DebugPath() const {
  return owner_ ? owner_->DebugPath() + "/" + Name() : Name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Otherwise only the flag changes. created_ is tested first because owner_ is still null before
  // the component is attached.
  if (!created_ || !owner_->ActiveInHierarchy()) return;
  if (enabled && !active_) {
    owner_->GetWorld().EnableNow(*this);
  } else if (!enabled && active_) {
    owner_->GetWorld().DisableNow(*this);
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner_->ActiveInHierarchy()) {
    log::Error("{}: a routine cannot start while the object is inactive", DebugPath());
    return {};
  }
  return Engine::Get().GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().GetScheduler().Stop(id); }

void Component::StopAllRoutines() {
  if (auto* e = Engine::TryGet()) e->GetScheduler().StopAll(this);
}

TimerId Component::Invoke(std::function<void()> action, double delaySeconds) {
  return Engine::Get().GetScheduler().Invoke(this, std::move(action), delaySeconds);
}

TimerId Component::InvokeRepeating(std::function<void()> action, double delaySeconds,
                                   double interval) {
  // An interval of 0 or less gives no time between calls, so it becomes one fixed step.
  return Engine::Get().GetScheduler().Invoke(this, std::move(action), delaySeconds,
                                             interval > 0 ? interval : Clock::kFixedStep);
}

void Component::CancelInvoke(TimerId id) { Engine::Get().GetScheduler().Cancel(id); }

void Component::CancelAllInvokes() {
  if (auto* e = Engine::TryGet()) e->GetScheduler().CancelAll(this);
}

}  // namespace engine
