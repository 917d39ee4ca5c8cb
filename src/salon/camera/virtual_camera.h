#pragma once
// The virtual cameras of the salon: the engine's virtual camera and target group under the names
// the salon's code uses. A VirtualCamera looks at a target (often a CameraTargetGroup) with a lens
// field of view; one with a third-person follow stage keeps `cameraDistance` behind its target.
// The CameraBrain on the scene camera moves it after the live one (engine/cameras).

#include <vector>

#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/virtual_camera.h"

using ThirdPersonFollow = engine::VirtualCamera::ThirdPersonFollow;

class VirtualCamera : public engine::VirtualCamera {
 public:
  VirtualCamera() { fieldOfView = 90; }
};

// Weighted points a camera frames together.
class CameraTargetGroup : public engine::CameraTargetGroup {
 public:
  std::vector<Target>& m_Targets = targets;
};
