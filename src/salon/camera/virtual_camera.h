#pragma once
// The virtual cameras of the salon: what a camera follows and how. A VirtualCamera looks at a
// target (often a CameraTargetGroup) with a lens field of view; one with a third-person follow
// stage keeps `cameraDistance` behind its target. The camera brain that moves the real camera
// after the live virtual camera reads these values.

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

struct ThirdPersonFollow {
  float cameraDistance = 4;
};

class VirtualCamera : public engine::Component {
 public:
  float fieldOfView = 90;  // degrees
  engine::Ref<engine::SceneObject> follow, lookAt;
  std::optional<ThirdPersonFollow> thirdPersonFollow;
};

// Weighted points a camera frames together.
class CameraTargetGroup : public engine::Component {
 public:
  struct Target {
    engine::Ref<engine::SceneObject> target;
    float weight = 1;
    float radius = 1;
  };
  std::vector<Target> m_Targets;
};
