#pragma once
// CameraZoomEvent: asks CameraZoom to tween a virtual camera's field of view (clamped to 90..115).

#include "events/shared_record.h"

enum class CameraZoomEventType : int { ZoomVirtualCamera = 0, ZoomVirtualCameraNoDamping = 1 };

struct CameraZoomEvent {
  CameraZoomEventType EventType = CameraZoomEventType::ZoomVirtualCamera;
  float FOVValue = 90;
  float Duration = 0;

  static void OnZoomVirtualCamera(float value, float duration);
  static void OnZoomVirtualCameraNoDamping(float value, float duration);
};
