#pragma once
// JointPose: one joint's placement without scale: a rotation and a position. A pose is a span of
// them, one per joint of a skeleton, in the skeleton's order. Scale is never part of a pose:
// clips do not animate it, and writing a pose leaves every bone's scale as it is.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// 32 bytes, aligned: a joint read just after its parent was written is then served whole from
// that write (a 28-byte stride splits loads across stores and stalls the hierarchy walk).
struct alignas(16) JointPose {
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 position{0};
};

// `child` placed under `parent`: the parent's frame applied to the child's.
inline JointPose Compose(const JointPose& parent, const JointPose& child) {
  return {parent.rotation * child.rotation, parent.position + parent.rotation * child.position};
}

// The placement that `Compose(parent, result)` turns into `world`.
inline JointPose Relative(const JointPose& parent, const JointPose& world) {
  const glm::quat inverse = glm::conjugate(parent.rotation);
  return {inverse * world.rotation, inverse * (world.position - parent.position)};
}

}  // namespace engine
