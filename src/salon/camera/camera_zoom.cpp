/*
 * Carries a zoom request from the event bus to a lens tween. OnBusEvent only chooses the camera,
 * and ZoomCamera does the clamping and starts the tween, so a direct call to ZoomCamera gets the
 * same limits.
 */
#include "salon/camera/camera_zoom.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/events/event_bus.h"

void CameraZoom::OnEnabled() { engine::Bus::Listen<CameraZoomEvent>(this); }

void CameraZoom::OnDisabled() { engine::Bus::Unlisten<CameraZoomEvent>(this); }

void CameraZoom::OnBusEvent(const CameraZoomEvent& e) {
  engine::Ref<engine::VirtualCamera> target;
  switch (e.EventType) {
    case CameraZoomEventType::ZoomVirtualCamera: target = _virtualCamera; break;
    case CameraZoomEventType::ZoomVirtualCameraNoDamping: target = _virtualCameraNoDamping; break;
    default: return;
  }
  if (engine::VirtualCamera* camera = target.TryGet()) ZoomCamera(*camera, e.FOVValue, e.Duration);
}

void CameraZoom::ZoomCamera(engine::VirtualCamera& virtualCamera, float targetFOV, float duration) {
  // With limits of 90 and 115, a target of 130 becomes 115 and one of 60 becomes 90.
  const float fov = std::clamp(targetFOV, kMinFieldOfView, kMaxFieldOfView);
  // The tween outlives this call, so its callbacks look the camera up through a Ref at each step.
  const engine::Ref<engine::VirtualCamera> lens(virtualCamera);
  engine::To(
      *this, [lens] { return lens.TryGet() ? lens.TryGet()->fieldOfView : 0.f; },
      [lens](float v) {
        if (engine::VirtualCamera* c = lens.TryGet()) c->fieldOfView = v;
      },
      fov, std::max(duration, 0.f))
      .SetEase(engine::Ease::InOutQuad)
      .SetRealTime();
}
