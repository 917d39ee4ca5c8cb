#pragma once
// The placement of a scene object: local position, rotation and scale under its parent.
//
// Space is left-handed: x right, y up, z forward. Euler angles are degrees, applied z, then x,
// then y. The world matrix is cached and recomputed only after this or a parent changed.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);  // each angle in [0, 360)

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  const glm::vec3& LocalPosition() const { return localPosition_; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  const glm::vec3& LocalScale() const { return localScale_; }
  glm::vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  void SetLocalScale(const glm::vec3& s);

  glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
  glm::quat Rotation() const;
  glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  glm::vec3 LossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }
  glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

  // Turns so that Forward() points at `target`; does nothing when already there.
  void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

  // Called by the hierarchy when a parent moved or the parent changed.
  void MarkDirty() const;
  // Moves on whenever the placement in the world may have changed (own or an ancestor's), so
  // that one who copies it elsewhere can tell when to copy again.
  std::uint32_t WorldVersion() const { return worldVersion_; }

 private:
  glm::mat4 ParentMatrix() const;

  SceneObject& owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable glm::mat4 world_{1};
  mutable bool dirty_ = false;
  mutable std::uint32_t worldVersion_ = 1;
};

}  // namespace engine
