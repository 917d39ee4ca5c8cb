#pragma once
// Skeleton: the joints a clip can move, with their logical parents and rest placements. It is
// plain shared data: every rig of one kind, and every animator on them, can hold the same one.
//
// Invariants: joints are ordered parents first (a joint's parent index is below its own, or -1
// for a top joint); names are unique and not empty. A joint's rest is its local placement under
// its logical parent; a top joint's rest is its placement in the rig's frame, the space that its
// bone's parent object gives (see pose_writer.h).
//
// MakeSkeleton takes joints in any order and sorts them parents first, keeping the given order
// among joints whose parents are placed. It throws std::invalid_argument, naming the joint, for
// an empty or repeated name, a parent that is not a joint, and a loop of parents.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeletal/pose/joint_pose.h"

namespace engine {

struct JointDesc {
  std::string name;
  std::string parent;  // empty for a top joint
  JointPose rest;      // local, under the parent
};

class Skeleton {
 public:
  Skeleton() = default;

  std::size_t Size() const { return names_.size(); }
  const std::string& Name(std::size_t joint) const { return names_[joint]; }
  std::span<const std::int16_t> Parents() const { return parents_; }
  std::span<const JointPose> Rest() const { return rest_; }
  // The joint's index, or -1.
  int Find(std::string_view name) const;

 private:
  friend Skeleton MakeSkeleton(std::vector<JointDesc> joints);
  std::vector<std::string> names_;
  std::vector<std::int16_t> parents_;
  std::vector<JointPose> rest_;
};

Skeleton MakeSkeleton(std::vector<JointDesc> joints);

// The rest pose in the rig's frame: each joint's rest composed with its parents'.
void RestModelPose(const Skeleton& skeleton, std::span<JointPose> out);

}  // namespace engine
