#pragma once
// What a camera shot is, independent of who computes it: a world placement and a vertical field
// of view. Blends and damping are plain functions over it, so that the brain, the virtual cameras
// and the tests share one arithmetic.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraState {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 40;  // degrees, vertical
};

enum class BlendCurve { Cut, EaseInOut, Linear };

// How the brain passes from one live camera to the next. A cut, or a blend of zero seconds, takes
// effect at once.
struct CameraBlend {
  BlendCurve curve = BlendCurve::EaseInOut;
  float seconds = 2;
};

// The share of the way, 0 ... 1, after `t` of the blend's seconds (clamped). EaseInOut is
// symmetric: half way in time is half way in space.
float BlendWeight(const CameraBlend& blend, float t);

// `from` taken `weight` of the way to `to`: positions and fields of view straight, rotations along
// the shorter arc.
CameraState Mix(const CameraState& from, const CameraState& to, float weight);

// The share of a remaining gap closed in `dt` seconds by damping of `seconds`: after `seconds`
// the gap is down to kDampingResidue of what it was, and the approach never overshoots (it is
// exponential, whatever the frame lengths). Zero or negative seconds close the gap at once.
inline constexpr float kDampingResidue = 0.01f;
float DampingShare(float seconds, float dt);

}  // namespace engine
