#pragma once
// MaleCharacter: the player's partner figure at the catwalk. It idles, and reacts to the player's
// result: "Male_Cry" with the cry particles, or "Male_Happy" (or "Male_Hug") with the happy ones.

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

enum class MaleAnimType : int { Idle = 0, Cry = 1, Happy = 2, Hug = 3 };

class MaleCharacter : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ParticleSystem> cry, happy;

  void SetAnim(MaleAnimType t);
  void OnEnabled() override;
};
