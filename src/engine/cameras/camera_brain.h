#pragma once
// CameraBrain: sits on the object of the real camera and moves it, each camera step, after the
// live virtual camera (virtual_camera.h): its placement, and the Camera's field of view when the
// object holds one.
//
// When the live camera changes, the brain blends from the shot it was showing to the new one
// over the new camera's `blendIn`, or `defaultBlend` when it has none. The outgoing camera keeps
// moving during the blend while it stays enabled; a blend interrupted by another change starts
// again from the picture of that moment, so the view never jumps. The frame the live camera
// changes still shows the old shot; `seconds` later the new one alone. The first live camera is
// taken at once. With no live camera the real camera stays where it is. Blends run in game time,
// or real time with `realTime` set. Main thread.

#include <memory>

#include "engine/cameras/camera_state.h"
#include "engine/cameras/virtual_camera.h"

namespace engine {

namespace detail {
class CameraRegistry;
}

class CameraBrain : public Component {
 public:
  CameraBlend defaultBlend;
  bool realTime = false;

  ~CameraBrain() override;
  void OnEnabled() override;
  void OnDisabled() override;

  VirtualCamera* LiveCamera() const { return live_.TryGet(); }
  bool Blending() const { return blending_; }
  // The share of the way into the current blend; 1 when none runs.
  float BlendProgress() const { return blending_ ? weight_ : 1; }
  const CameraState& State() const { return state_; }

  // One camera step of `dt` seconds with `live` the live camera (the camera phase calls it).
  void Step(VirtualCamera* live, float dt);

 private:
  Ref<VirtualCamera> live_, from_;
  CameraState fromState_, state_;
  CameraBlend blend_;
  float elapsed_ = 0, weight_ = 1;
  bool blending_ = false, shown_ = false;
  std::shared_ptr<detail::CameraRegistry> registry_;
};

}  // namespace engine
