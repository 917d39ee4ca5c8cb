/*
 * Both static functions go through Raise, which must fill the shared record before raising it,
 * because RaiseShared is given only the kind. The next raise overwrites the same fields.
 */
#include "salon/camera/camera_zoom_event.h"

namespace {
void Raise(CameraZoomEventType kind, float value, float duration) {
  CameraZoomEvent& e = SharedInstance<CameraZoomEvent>();
  e.FOVValue = value;
  e.Duration = duration;
  RaiseShared<CameraZoomEvent>(kind);
}
}  // namespace

void CameraZoomEvent::OnZoomVirtualCamera(float value, float duration) {
  Raise(CameraZoomEventType::ZoomVirtualCamera, value, duration);
}

void CameraZoomEvent::OnZoomVirtualCameraNoDamping(float value, float duration) {
  Raise(CameraZoomEventType::ZoomVirtualCameraNoDamping, value, duration);
}
