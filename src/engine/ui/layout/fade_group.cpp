/*
 * Both functions walk from the object itself up to the root, skipping disabled groups: two nested
 * alphas of 0.5 give 0.25, and one non-interactable group settles the answer.
 */
#include "engine/ui/layout/fade_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

float EffectiveAlpha(const SceneObject& object) {
  float a = 1;
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<FadeGroup>(); g && g->Enabled()) a *= g->alpha;
  return a;
}

bool GroupsAllowInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<FadeGroup>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
