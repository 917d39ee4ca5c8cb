/*
 * Switches scene objects on and off by the zones the player is in. Each ColliderCheck counts the
 * player's colliders and reports every change to CheckObj, which works out the whole visible set
 * again. OnFirstFrame links the zones to the system and gathers their objects, but changes no
 * object's state itself.
 */
#include "salon/map/hide_object_system.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"

namespace {

// The player's collider may sit on a child of the tagged object, under its body.
bool IsPlayer(const engine::Collider& other) {
  if (other.Owner().Tag() == "Player") return true;
  const engine::RigidBody* body = other.AttachedBody();
  return body && body->Owner().Tag() == "Player";
}

}  // namespace

void ColliderCheck::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // A count and not a flag, as the player may have several colliders: after two enter and one
  // leaves, 1 remains.
  ++triggerCount;
  if (HideObjectSystem* system = hideMeshSystem.TryGet()) system->CheckObj();
}

void ColliderCheck::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  --triggerCount;
  if (HideObjectSystem* system = hideMeshSystem.TryGet()) system->CheckObj();
}

engine::Routine HideObjectSystem::OnFirstFrame() {
  for (const auto& ref : colliders)
    if (ColliderCheck* zone = ref.TryGet()) {
      zone->SetSystem(*this);
      // An object listed by two zones is stored twice, which only repeats the same SetActive call.
      Objs.insert(Objs.end(), zone->gObjs().begin(), zone->gObjs().end());
    }
  return {};
}

void HideObjectSystem::CheckObj() {
  activeObj.clear();
  for (const auto& ref : colliders)
    if (ColliderCheck* zone = ref.TryGet(); zone && zone->show())
      activeObj.insert(activeObj.end(), zone->gObjs().begin(), zone->gObjs().end());
  for (const auto& ref : activeObj)
    if (engine::SceneObject* o = ref.TryGet()) o->SetActive(true);
  // Hides only what no showing zone lists, so an object shared by two zones stays on while either
  // shows it.
  for (const auto& ref : Objs) {
    engine::SceneObject* o = ref.TryGet();
    if (!o) continue;
    const bool shown = std::any_of(activeObj.begin(), activeObj.end(), [o](const auto& a) { return a.TryGet() == o; });
    if (!shown) o->SetActive(false);
  }
}
