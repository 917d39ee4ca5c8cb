#pragma once
// Tweens of a scene object's placement: moves (world or local position), turns (world or local
// rotation, to a quaternion by the shorter way or to Euler degrees) and scales (local scale).
//
//   Scale(panel, 1.f, kOpenSeconds).OnComplete([this] { Ready(); });
//   Turn(wheel, glm::vec3(0, 0, 720 + stop), kSpinSeconds).SetRelative().SetEase(Ease::OutCubic);
//
// The object owns the tween: it ends, silently, when the object is freed. A component that
// captures itself in callbacks hands ownership over with SetOwner(*this); the tween then ends
// with either. The start value is read when the tween starts. A turn to Euler degrees takes each
// angle the shorter way; relative, it adds the degrees as given, so 720 spins twice.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/tween_handle.h"

namespace engine {

class SceneObject;

TweenHandle Move(SceneObject& object, const glm::vec3& end, float seconds);
TweenHandle MoveLocal(SceneObject& object, const glm::vec3& end, float seconds);
TweenHandle Turn(SceneObject& object, const glm::quat& end, float seconds);
TweenHandle Turn(SceneObject& object, const glm::vec3& endDegrees, float seconds);
TweenHandle TurnLocal(SceneObject& object, const glm::quat& end, float seconds);
TweenHandle TurnLocal(SceneObject& object, const glm::vec3& endDegrees, float seconds);
TweenHandle Scale(SceneObject& object, const glm::vec3& end, float seconds);
TweenHandle Scale(SceneObject& object, float end, float seconds);

}  // namespace engine
