/*
 * Starts tweens that carry a scene object's position, rotation or scale to an end value. The
 * public functions pack that value into four floats and pass it to Make with a target and a value
 * type; Make fills a new record and launches it. The type decides the later blending: vectors by
 * component, quaternions by slerp, Euler degrees angle by angle.
 */
#include "engine/animation/tween_transform.h"

#include "engine/animation/tween_system.h"
#include "engine/animation/tween_value_traits.h"
#include "engine/engine.h"

namespace engine {
namespace {

using detail::TweenTarget;
using detail::ValueType;

TweenHandle Make(SceneObject& object, TweenTarget target, ValueType type, const glm::vec4& end,
                 float seconds) {
  TweenSystem& tweens = Engine::Get().Tweens();
  const TweenHandle h = tweens.Create(object, detail::TweenKind::Value, seconds);
  detail::TweenRecord& r = *tweens.Find(h);
  r.subject = &object;
  r.subjectHandle = static_cast<Object&>(object).GetHandle();
  r.target = target;
  r.type = type;
  r.endInput = end;
  // Comes last because a tween of length 0 is completed inside this call, so its target, type and
  // end must be set.
  tweens.Launch(h);
  return h;
}

}  // namespace

TweenHandle Move(SceneObject& object, const glm::vec3& end, float seconds) {
  return Make(object, TweenTarget::Position, ValueType::Vec3, glm::vec4(end, 0.f), seconds);
}

TweenHandle MoveLocal(SceneObject& object, const glm::vec3& end, float seconds) {
  return Make(object, TweenTarget::LocalPosition, ValueType::Vec3, glm::vec4(end, 0.f), seconds);
}

TweenHandle Turn(SceneObject& object, const glm::quat& end, float seconds) {
  return Make(object, TweenTarget::Rotation, ValueType::Quat, detail::PackQuat(end), seconds);
}

TweenHandle Turn(SceneObject& object, const glm::vec3& endDegrees, float seconds) {
  // Kept as degrees, because a quaternion could not tell a relative turn of 720 from no turn.
  return Make(object, TweenTarget::Rotation, ValueType::Euler, glm::vec4(endDegrees, 0.f), seconds);
}

TweenHandle TurnLocal(SceneObject& object, const glm::quat& end, float seconds) {
  return Make(object, TweenTarget::LocalRotation, ValueType::Quat, detail::PackQuat(end), seconds);
}

TweenHandle TurnLocal(SceneObject& object, const glm::vec3& endDegrees, float seconds) {
  return Make(object, TweenTarget::LocalRotation, ValueType::Euler, glm::vec4(endDegrees, 0.f),
              seconds);
}

TweenHandle Scale(SceneObject& object, const glm::vec3& end, float seconds) {
  return Make(object, TweenTarget::LocalScale, ValueType::Vec3, glm::vec4(end, 0.f), seconds);
}

TweenHandle Scale(SceneObject& object, float end, float seconds) {
  return Scale(object, glm::vec3(end), seconds);
}

}  // namespace engine
