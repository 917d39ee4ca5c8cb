/*
 * Takes a root's placement once and composes bone matrices from it, so a pass over many bones does
 * not invert the root's matrix for each.
 */
#include "body/bones/bone_space.h"

#include "engine/scene/scene_object.h"

glm::mat4 ComposeWorld(const glm::mat4& root, const glm::vec3& position, const glm::quat& rotation,
                       const glm::vec3& scale) {
  const glm::mat3 r = glm::mat3_cast(rotation);
  glm::mat4 m;
  for (int c = 0; c < 3; ++c) {
    const glm::vec3 axis = r[c] * scale[c];
    m[c] = root[0] * axis.x + root[1] * axis.y + root[2] * axis.z;
  }
  // The root's own translation is added once: a root at x = 1 and a bone at x = 2, unrotated and
  // unscaled, give x = 3.
  m[3] = root[0] * position.x + root[1] * position.y + root[2] * position.z + root[3];
  return m;
}

RootSpace TakeRootSpace(const engine::SceneObject* root) {
  RootSpace r;
  r.object = root;
  r.ref = const_cast<engine::SceneObject*>(root);
  if (!root) return r;
  const engine::Transform& t = root->GetTransform();
  r.localToWorld = t.LocalToWorld();
  r.worldToLocal = glm::inverse(r.localToWorld);
  r.rotation = t.Rotation();
  r.inverseRotation = glm::inverse(r.rotation);
  return r;
}
