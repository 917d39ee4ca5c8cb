#pragma once
// CameraZoom: tweens the lens of one of the two virtual cameras when a CameraZoomEvent arrives,
// the follow camera for ZoomVirtualCamera, the one without damping for ZoomVirtualCameraNoDamping
// (other kinds are ignored). It listens only while enabled.
//
// A zoom runs from the camera's field of view at that moment to the target clamped to
// kMinFieldOfView..kMaxFieldOfView, eased in and out, in real time; a duration of 0 sets it at
// once. A new zoom does not stop one that is running: both write the lens until the older ends.
// A camera that is gone is left alone. Main thread.

#include "engine/scene/component.h"
#include "salon/camera/camera_zoom_event.h"

namespace engine {
class VirtualCamera;
}

class CameraZoom : public engine::Component {
 public:
  static constexpr float kMinFieldOfView = 90, kMaxFieldOfView = 115;

  engine::Ref<engine::VirtualCamera> _virtualCamera;            // the follow camera
  engine::Ref<engine::VirtualCamera> _virtualCameraNoDamping;   // the camera without damping

  void OnEnabled() override;
  void OnDisabled() override;
  virtual void OnBusEvent(const CameraZoomEvent& e);

  void ZoomCamera(engine::VirtualCamera& virtualCamera, float targetFOV, float duration);
};
