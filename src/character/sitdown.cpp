/*
 * Keeps the standing colliders and the sit-down collider as separate switches. StandUp and a
 * seating trigger set both sides, while OffStandUp and OnStandUp change the standing ones alone
 * and leave the sit-down collider as it was.
 */
#include "character/sitdown.h"

#include "engine/scene/scene_object.h"

void Sitdown::SetStanding(bool on) {
  for (const auto& c : _standCollider)
    if (engine::Component* collider = c.TryGet()) collider->SetEnabled(on);
}

void Sitdown::StandUp() {
  SetStanding(true);
  if (engine::Component* sit = _sitDownCollider.TryGet()) sit->SetEnabled(false);
}
void Sitdown::OffStandUp() { SetStanding(false); }
void Sitdown::OnStandUp() { SetStanding(true); }

void Sitdown::OnTriggerEnter(const engine::SceneObject& other, bool seats) {
  if (other.Tag() != "CustomizeItem" || !seats) return;
  SetStanding(false);
  if (engine::Component* sit = _sitDownCollider.TryGet()) sit->SetEnabled(true);
}
