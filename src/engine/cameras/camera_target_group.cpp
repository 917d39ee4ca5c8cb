/*
 * Sums positions by weight for the centre, then makes a second pass for the radius, which can only
 * be measured once that centre is known.
 */
#include "engine/cameras/camera_target_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

std::optional<CameraTargetGroup::Sphere> CameraTargetGroup::Bounds() const {
  glm::vec3 sum(0);
  float weights = 0;
  for (const Target& t : targets)
    if (const SceneObject* o = t.target.TryGet(); o && t.weight > 0) {
      sum += o->GetTransform().Position() * t.weight;
      weights += t.weight;
    }
  if (weights <= 0) return std::nullopt;
  // Weights 1 and 3 at x = 0 and x = 4 put the centre at 12 / 4 = 3.
  Sphere s{sum / weights, 0};
  for (const Target& t : targets)
    if (const SceneObject* o = t.target.TryGet(); o && t.weight > 0)
      s.radius = std::max(s.radius, glm::length(o->GetTransform().Position() - s.centre) + std::max(t.radius, 0.f));
  return s;
}

}  // namespace engine
