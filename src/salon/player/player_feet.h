#pragma once
// PlayerFeet: keeps the player's soles on the floor whatever its legs are. The body's capsule is
// fitted so that its bottom is at the rig's check point (under the sole), and the body is lifted or
// lowered by the same amount, so the floor contact stays where it was. It fits while the player
// stands (a walking foot swings, and would make the body bob) and whenever Fit() is called.
// Fixed steps; main thread.

#include "engine/scene/component.h"

class Character;
namespace engine {
class CapsuleCollider;
}

class PlayerFeet : public engine::Component {
 public:
  static constexpr float kDeadBand = 0.01f;  // leg changes below this are left alone

  engine::Ref<Character> character;
  engine::Ref<engine::CapsuleCollider> capsule;

  // Fits the capsule to the soles now (any change, however small).
  void Fit() { FitBy(0); }
  void OnFixedStep() override;

 private:
  void FitBy(float deadBand);
};
