/*
 * Turns elapsed time into blend and damping shares and mixes two shots by a weight, storing
 * nothing: callers keep the clock and the earlier shot.
 */
#include "engine/cameras/camera_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

float BlendWeight(const CameraBlend& blend, float t) {
  if (blend.curve == BlendCurve::Cut || blend.seconds <= 0) return 1;
  // Frame lengths summed in floats fall a hair short of a blend that lasts whole frames.
  constexpr float kSlack = 1e-5f;
  if (t >= blend.seconds * (1 - kSlack)) return 1;
  const float x = std::clamp(t / blend.seconds, 0.f, 1.f);
  if (blend.curve == BlendCurve::Linear) return x;
  return x * x * (3 - 2 * x);
}

CameraState Mix(const CameraState& from, const CameraState& to, float weight) {
  if (weight <= 0) return from;
  if (weight >= 1) return to;
  glm::quat target = to.rotation;
  if (glm::dot(from.rotation, target) < 0) target = -target;
  return {glm::mix(from.position, to.position, weight), glm::normalize(glm::slerp(from.rotation, target, weight)),
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight};
}

float DampingShare(float seconds, float dt) {
  if (seconds <= 0) return 1;
  if (dt <= 0) return 0;
  // Shares compose across frames: with damping of 1 second, two steps of 0.5 each leave a tenth of
  // the gap, together the same hundredth as one full step.
  return 1 - std::pow(kDampingResidue, dt / seconds);
}

}  // namespace engine
