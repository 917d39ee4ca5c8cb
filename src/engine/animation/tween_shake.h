#pragma once
// Shakes and punches: a scene object's local position, rotation or scale darts about its start
// and comes back to it exactly.
//
// A shake makes about `vibrato` moves a second (at least two), each reaching out to as much as
// `strength` (per axis; degrees for rotation) and fading to nothing by the end; each move heads
// back roughly the other way, off by up to `randomness` degrees (0: straight back and forth).
// An axis of strength 0 does not move. A punch goes out to `punch` and springs back, overshooting
// by `elasticity` (0..1) of the last swing each time. Directions come from the engine's random
// source, drawn when the shake is made, so a run with the same seed shakes the same way; each
// loop of a looping shake takes the same path. The object owns the tween, as for moves
// (tween_transform.h).

#include <glm/vec3.hpp>

#include "engine/animation/tween_handle.h"

namespace engine {

class SceneObject;

inline constexpr int kShakeVibrato = 10;
inline constexpr float kShakeRandomness = 90.f;
inline constexpr float kShakeDegrees = 90.f;

TweenHandle ShakePosition(SceneObject& object, float seconds, const glm::vec3& strength,
                          int vibrato = kShakeVibrato, float randomness = kShakeRandomness);
TweenHandle ShakePosition(SceneObject& object, float seconds, float strength = 1.f,
                          int vibrato = kShakeVibrato, float randomness = kShakeRandomness);
TweenHandle ShakeRotation(SceneObject& object, float seconds, const glm::vec3& strengthDegrees,
                          int vibrato = kShakeVibrato, float randomness = kShakeRandomness);
TweenHandle ShakeRotation(SceneObject& object, float seconds, float strengthDegrees = kShakeDegrees,
                          int vibrato = kShakeVibrato, float randomness = kShakeRandomness);
TweenHandle ShakeScale(SceneObject& object, float seconds, const glm::vec3& strength,
                       int vibrato = kShakeVibrato, float randomness = kShakeRandomness);
TweenHandle ShakeScale(SceneObject& object, float seconds, float strength = 1.f,
                       int vibrato = kShakeVibrato, float randomness = kShakeRandomness);
TweenHandle PunchScale(SceneObject& object, const glm::vec3& punch, float seconds,
                       int vibrato = kShakeVibrato, float elasticity = 1.f);

}  // namespace engine
