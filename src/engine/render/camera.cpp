/*
 * Builds view and projection matrices and tests world bounds against the planes taken from their
 * product. Planes and projection must agree on a clip depth of -w to w.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

glm::mat4 Camera::View() const {
  const Transform& t = GetTransform();
  // Scale is left out: a camera sees the same whatever its parents' size.
  const glm::mat4 placement = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(placement);
}

glm::mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Frustum::Frustum(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);  // rows of m
  // Inside means -w <= x <= w, so row 3 plus row 0 is the left plane.
  planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (auto& p : planes) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds& b) const {
  const glm::vec3 c = b.Centre(), e = b.Extents();
  for (const auto& p : planes) {
    // The box's half-size along the plane's normal; only a box wholly behind one plane is
    // rejected.
    const float reach = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
    if (glm::dot(glm::vec3(p), c) + p.w < -reach) return false;
  }
  return true;
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& m) {
  const glm::vec3 c = glm::vec3(m * glm::vec4(local.Centre(), 1));
  const glm::vec3 e = local.Extents();
  glm::vec3 reach(0);
  // Absolute values keep the box enclosing under rotation and mirroring.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(m[axis])) * e[axis];
  return {c - reach, c + reach};
}

}  // namespace engine
