#pragma once
// The hot work on poses, as plain functions over spans. Every span of one call has the
// skeleton's length; none of them allocates or throws. Main thread or any thread: they touch
// only what they are given.

#include <cstdint>
#include <span>

#include "engine/animation/skeletal/pose/joint_pose.h"

namespace engine {

// Model space (the rig's frame) from local placements; `parents` is ordered parents first.
// `model` may not alias `local`.
void LocalToModel(std::span<const std::int16_t> parents, std::span<const JointPose> local,
                  std::span<JointPose> model);

// Weighted blending: clear an accumulator, add each pose with its weight, then finish it. The
// rotations are summed on the accumulator's side of the sphere (nlerp), so blending two poses
// with weights w and 1 - w is the normalised linear blend of each joint's rotation.
void ClearPose(std::span<JointPose> accumulator);
void AddPose(std::span<const JointPose> pose, float weight, std::span<JointPose> accumulator);
// Normalises the rotations and divides the positions by `totalWeight` (> 0), in place.
void FinishBlend(std::span<JointPose> accumulator, float totalWeight);

}  // namespace engine
