#pragma once
// CameraTargetGroup: weighted points that a camera aims at and frames together. A virtual camera
// whose follow or look-at object carries a group aims at the group's weighted centre instead of
// the object, and may widen or back off so that the whole group stays in view.
//
// A member is counted while its object exists and its weight is above zero; a member that is
// gone or weightless is skipped. A group without counted members has no bounds: cameras then aim
// at the group's own object.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class CameraTargetGroup : public Component {
 public:
  struct Target {
    Ref<SceneObject> target;
    float weight = 1;
    float radius = 1;  // the member's extent around its object's position
  };
  std::vector<Target> targets;

  struct Sphere {
    glm::vec3 centre{0};
    float radius = 0;
  };
  // The weighted centre of the counted members, and the smallest radius about it that holds
  // every counted member's sphere.
  std::optional<Sphere> Bounds() const;
};

}  // namespace engine
