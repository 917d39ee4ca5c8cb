/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix on
 * demand. Setters write local values and mark the subtree dirty; LocalToWorld rebuilds on the next
 * read, asking the parent first. World setters convert into the parent's space and go through the
 * local ones, so they share that dirty marking.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

glm::quat QuatFromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

namespace {
float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.f);
  if (w < 0) w += 360.f;
  // Values a hair under a full turn, such as a rounding error of -0.0001 wrapped to 359.9999, read
  // as 0.
  if (w >= 359.9995f) w = 0;
  return w;
}
}  // namespace

glm::vec3 EulerFromQuat(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
  // This entry is -sin(x) for the order in QuatFromEuler. asin yields -90 to 90 degrees, so 150
  // about x comes back as 30 with y and z both turned by 180.
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: put all the turn into y
    // Here y and z turn about the same axis, and only their difference or sum remains: (90, 50,
    // 20) comes back as (90, 30, 0), and (270, 50, 20) as (270, 70, 0).
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() const {
  // Holds because LocalToWorld cleans the ancestors before the node. The version therefore rises
  // once per change from clean to dirty, not once per setter call.
  if (dirty_) return;  // a dirty node's descendants are all dirty already
  dirty_ = true;
  ++worldVersion_;
  for (SceneObject* child : owner_.Children()) child->GetTransform().MarkDirty();
}

glm::mat4 Transform::ParentMatrix() const {
  return owner_.Parent() ? owner_.Parent()->GetTransform().LocalToWorld() : glm::mat4(1);
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    world_ = ParentMatrix() * local;
    dirty_ = false;
  }
  return world_;
}

glm::quat Transform::Rotation() const {
  glm::quat q = localRotation_;
  // Ancestors multiply on the left, and using quaternions rather than the matrix keeps scale out
  // of the result.
  for (const SceneObject* p = owner_.Parent(); p; p = p->Parent())
    q = p->GetTransform().localRotation_ * q;
  return q;
}

glm::vec3 Transform::LossyScale() const {
  const glm::mat4& m = LocalToWorld();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(const glm::vec3& world) {
  if (!owner_.Parent()) {
    SetLocalPosition(world);
    return;
  }
  SetLocalPosition(glm::vec3(glm::inverse(ParentMatrix()) * glm::vec4(world, 1)));
}

void Transform::SetRotation(const glm::quat& world) {
  if (!owner_.Parent()) {
    SetLocalRotation(world);
    return;
  }
  SetLocalRotation(glm::inverse(owner_.Parent()->GetTransform().Rotation()) * world);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 dir = target - Position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  glm::vec3 f = glm::normalize(dir);
  glm::vec3 u = up;
  // An up along the view would make the cross product zero, which cannot be normalized; a target
  // straight above with up (0, 1, 0) uses z instead.
  if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = glm::vec3(0, 0, 1);
  const glm::vec3 r = glm::normalize(glm::cross(u, f));  // left-handed: right = up x forward
  const glm::vec3 realUp = glm::cross(f, r);
  glm::mat3 m(r, realUp, f);
  SetRotation(glm::quat_cast(m));
}

}  // namespace engine
