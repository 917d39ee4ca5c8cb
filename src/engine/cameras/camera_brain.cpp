/*
 * Moves the real camera to the live virtual camera's shot, keeping the shot on show in state_ so
 * that a change can blend out of it. The registry picks the live camera and then calls Step; it
 * holds plain pointers, so the brain must leave it when disabled or destroyed.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/cameras/camera_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

CameraBrain::~CameraBrain() {
  if (registry_) registry_->Remove(*this);
}

void CameraBrain::OnEnabled() {
  if (!registry_) registry_ = detail::CameraRegistry::ForCurrentEngine();
  registry_->Add(*this);
}

void CameraBrain::OnDisabled() {
  if (registry_) registry_->Remove(*this);
}

void CameraBrain::Step(VirtualCamera* live, float dt) {
  if (live != live_.TryGet()) {
    if (live && shown_) {
      fromState_ = state_;
      from_ = blending_ ? nullptr : live_;  // mid-blend: from the picture of this moment
      blend_ = live->blendIn.value_or(defaultBlend);
      elapsed_ = 0;
      // A blend whose weight is already 1 at time 0 is a cut, and the new shot shows in this same
      // step.
      weight_ = BlendWeight(blend_, 0);
      blending_ = weight_ < 1;
    } else {
      blending_ = false;
    }
    live_ = live;
  } else if (blending_) {
    elapsed_ += dt;
    weight_ = BlendWeight(blend_, elapsed_);
  }
  if (!live) return;
  if (blending_) {
    // Once the outgoing camera is gone or disabled, fromState_ stays at its last shot and the
    // blend carries on from there.
    if (const VirtualCamera* from = from_.TryGet(); from && from->IsActiveAndEnabled()) fromState_ = from->State();
    state_ = Mix(fromState_, live->State(), weight_);
    if (weight_ >= 1) blending_ = false;
  } else {
    state_ = live->State();
  }
  shown_ = true;
  Transform& t = GetTransform();
  t.SetPosition(state_.position);
  t.SetRotation(state_.rotation);
  if (Camera* camera = Owner().GetComponent<Camera>()) camera->fieldOfView = state_.fieldOfView;
}

}  // namespace engine
