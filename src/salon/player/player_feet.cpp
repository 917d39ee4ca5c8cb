/*
 * Compares the sole's height with the capsule's bottom, both taken from the root, and moves the
 * capsule and the body by opposite amounts when they differ. Standing steps ignore small
 * differences; a direct fit does not.
 */
#include "salon/player/player_feet.h"

#include <cmath>

#include "character/character.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void PlayerFeet::OnFixedStep() {
  const Character* c = character.TryGet();
  const engine::Animator* anim = c ? c->Anim() : nullptr;
  if (!anim || anim->GetBool("bMove") || anim->GetBool("bSit")) return;
  FitBy(kDeadBand);
}

void PlayerFeet::FitBy(float deadBand) {
  Character* c = character.TryGet();
  engine::CapsuleCollider* shape = capsule.TryGet();
  GenderReferences* rig = c ? c->CurrentGenderReferences() : nullptr;
  engine::SceneObject* sole = rig ? rig->CheckPos() : nullptr;
  if (!shape || !sole) return;
  engine::Transform& root = Owner().GetTransform();
  const float bottom = sole->GetTransform().Position().y - root.Position().y;
  const float was = shape->center.y - shape->height / 2;
  if (std::abs(bottom - was) <= deadBand) return;
  // For a capsule of height 2 centred at 1, the bottom was 0. A sole at -0.1 puts the centre at
  // 0.9 and gives a lift of 0.1, so the bottom keeps its height in the world.
  shape->center.y = bottom + shape->height / 2;
  shape->Refresh();
  const float lift = was - bottom;
  if (engine::RigidBody* body = Owner().GetComponent<engine::RigidBody>())
    body->Teleport(body->Position() + glm::vec3(0, lift, 0), body->Rotation());
  else
    root.SetPosition(root.Position() + glm::vec3(0, lift, 0));
}
