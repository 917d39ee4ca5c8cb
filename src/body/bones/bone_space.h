#pragma once
// Where a flat bone is: its root's placement and the matrix arithmetic both update paths use to
// go between a bone's local values (under its root) and world values, without the transform's
// own cached matrices (each write marks them stale; whoever reads one next computes it once).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

// A rig root's placement, taken on the main thread before an update pass.
struct RootSpace {
  const engine::SceneObject* object = nullptr;  // nullptr: the bones are roots of their scene
  engine::Ref<engine::SceneObject> ref;         // the same, checked on the main thread
  glm::mat4 localToWorld{1};
  glm::mat4 worldToLocal{1};
  glm::quat rotation{1, 0, 0, 0};
  glm::quat inverseRotation{1, 0, 0, 0};
};

// What the root's transform would compute for a child with these local values: root matrix
// times translation, rotation and scale (the root's matrix is affine).
glm::mat4 ComposeWorld(const glm::mat4& root, const glm::vec3& position, const glm::quat& rotation,
                       const glm::vec3& scale);
// The matrix of translation, rotation and scale (a bone's pose in its rig's space).
inline glm::mat4 ComposeLocal(const glm::vec3& position, const glm::quat& rotation,
                              const glm::vec3& scale) {
  const glm::mat3 r = glm::mat3_cast(rotation);
  return glm::mat4(glm::vec4(r[0] * scale.x, 0), glm::vec4(r[1] * scale.y, 0),
                   glm::vec4(r[2] * scale.z, 0), glm::vec4(position, 1));
}
inline glm::vec3 AffinePoint(const glm::mat4& m, const glm::vec3& p) {
  return glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y + glm::vec3(m[2]) * p.z + glm::vec3(m[3]);
}

// The placement of `root` now (identity for nullptr).
RootSpace TakeRootSpace(const engine::SceneObject* root);
