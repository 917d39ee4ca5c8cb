/*
 * Plays the clip named after the reaction and starts the particles that go with it; enabling the
 * component stops both effects and returns the figure to idle.
 */
#include "salon/player/male_character.h"

#include <string>

#include "engine/animation/skeletal/animator.h"
#include "engine/render/particle_system.h"

namespace {
const char* AnimName(MaleAnimType t) {
  switch (t) {
    case MaleAnimType::Cry: return "Cry";
    case MaleAnimType::Happy: return "Happy";
    case MaleAnimType::Hug: return "Hug";
    default: return "Idle";
  }
}
void Emit(const engine::Ref<engine::ParticleSystem>& p, bool on) {
  if (engine::ParticleSystem* system = p.TryGet()) system->emitting = on;
}
}  // namespace

void MaleCharacter::OnEnabled() {
  Emit(cry, false);
  Emit(happy, false);
  if (engine::Animator* a = anim.TryGet()) a->Play("Male_Idle");
}

void MaleCharacter::SetAnim(MaleAnimType t) {
  if (engine::Animator* a = anim.TryGet()) a->Play(std::string("Male_") + AnimName(t));
  // Only switches an effect on. Nothing in SetAnim stops one; that is left to OnEnabled.
  Emit(t == MaleAnimType::Cry ? cry : happy, true);
}
