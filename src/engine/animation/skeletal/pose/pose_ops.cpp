/*
 * Turns parent-relative poses into model space in one forward pass, and blends poses by summing
 * weighted rotations and positions into a caller-owned accumulator that a last step normalises.
 */
#include "engine/animation/skeletal/pose/pose_ops.h"

#include <algorithm>

namespace engine {

void LocalToModel(std::span<const std::int16_t> parents, std::span<const JointPose> local,
                  std::span<JointPose> model) {
  const std::size_t n = parents.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int p = parents[i];
    // Reads the parent's finished entry, so p must be below i; with -1 the local placement already
    // is the model one.
    model[i] = p < 0 ? local[i] : Compose(model[static_cast<std::size_t>(p)], local[i]);
  }
}

void ClearPose(std::span<JointPose> accumulator) {
  // Zero quaternions, not identity: an identity would count in the sum as an extra pose of weight
  // 1.
  std::fill(accumulator.begin(), accumulator.end(), JointPose{glm::quat(0, 0, 0, 0), glm::vec3(0)});
}

void AddPose(std::span<const JointPose> pose, float weight, std::span<JointPose> accumulator) {
  const std::size_t n = accumulator.size();
  for (std::size_t i = 0; i < n; ++i) {
    JointPose& a = accumulator[i];
    const glm::quat& q = pose[i].rotation;
    // q and -q are the same rotation, but opposite signs would cancel in the sum. After a clear
    // the dot is 0, so the first pose keeps its sign.
    const float w = glm::dot(a.rotation, q) < 0 ? -weight : weight;
    a.rotation.x += w * q.x;
    a.rotation.y += w * q.y;
    a.rotation.z += w * q.z;
    a.rotation.w += w * q.w;
    a.position += weight * pose[i].position;
  }
}

void FinishBlend(std::span<JointPose> accumulator, float totalWeight) {
  const float inverse = 1.f / totalWeight;
  for (JointPose& a : accumulator) {
    const float length = glm::length(a.rotation);
    // Opposed rotations can sum to nearly zero, where dividing would give NaN; identity stands in.
    a.rotation = length > 1e-12f ? a.rotation / length : glm::quat(1, 0, 0, 0);
    a.position *= inverse;
  }
}

}  // namespace engine
