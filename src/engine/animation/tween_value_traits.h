#pragma once
// How each value type a tween can drive packs into the four floats of a record.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/tween_record.h"

namespace engine::detail {

inline glm::vec4 PackQuat(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::quat UnpackQuat(const glm::vec4& v) {
  return {v.w, v.x, v.y, v.z};
}

template <class T>
struct TweenValueTraits;  // undefined: the type cannot be tweened

template <>
struct TweenValueTraits<float> {
  static constexpr ValueType kType = ValueType::Float;
  static glm::vec4 Pack(float v) { return {v, 0.f, 0.f, 0.f}; }
  static float Unpack(const glm::vec4& v) { return v.x; }
};
template <>
struct TweenValueTraits<glm::vec2> {
  static constexpr ValueType kType = ValueType::Vec2;
  static glm::vec4 Pack(const glm::vec2& v) { return {v, 0.f, 0.f}; }
  static glm::vec2 Unpack(const glm::vec4& v) { return glm::vec2(v); }
};
template <>
struct TweenValueTraits<glm::vec3> {
  static constexpr ValueType kType = ValueType::Vec3;
  static glm::vec4 Pack(const glm::vec3& v) { return {v, 0.f}; }
  static glm::vec3 Unpack(const glm::vec4& v) { return glm::vec3(v); }
};
template <>
struct TweenValueTraits<glm::vec4> {
  static constexpr ValueType kType = ValueType::Vec4;
  static glm::vec4 Pack(const glm::vec4& v) { return v; }
  static glm::vec4 Unpack(const glm::vec4& v) { return v; }
};
template <>
struct TweenValueTraits<glm::quat> {  // turns by the shorter way (slerp)
  static constexpr ValueType kType = ValueType::Quat;
  static glm::vec4 Pack(const glm::quat& q) { return PackQuat(q); }
  static glm::quat Unpack(const glm::vec4& v) { return UnpackQuat(v); }
};

}  // namespace engine::detail
