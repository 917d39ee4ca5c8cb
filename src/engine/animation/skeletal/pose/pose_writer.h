#pragma once
// PoseTargets: the bone objects that a skeleton's pose is written to, and how.
//
// Binding. Each joint binds to the object of its name below the rig object (its descendants,
// depth first in child order; the first of a name wins). A joint without such an object is left
// out. The rig's frame is the parent of the first bound joint (in skeleton order, so a top joint
// when one is bound): the space in which top joints' rests and model-space poses are given.
// Each bound joint is then written one of two ways:
//   nested  its object's parent is its logical parent's object (or, for a top joint, any object):
//           the local placement is written;
//   flat    its object's parent is the frame itself (bones laid out side by side under one "root",
//           as the scalable-bone rigs are): its model-space placement, relative to the frame, is
//           written. The bone system then re-derives the positions of bones with a parent bone
//           from their parents in the late frame, so their scale does not leak into children.
// A joint whose object sits anywhere else is left out, with a warning naming it.
//
// Writing sets each bound object's local position and rotation and never its scale, so scales
// that game code gave the bones stay. Objects freed since the binding are skipped. Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/skeletal/pose/joint_pose.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Skeleton;

class PoseTargets {
 public:
  void Bind(const SceneObject& rig, const Skeleton& skeleton);
  void Clear() { targets_.clear(), flat_ = false; }

  std::size_t BoundCount() const { return targets_.size(); }
  // True when some joint is written flat, so that the model-space pose is needed.
  bool NeedsModel() const { return flat_; }
  // The joint's object, or nullptr when it is not bound.
  SceneObject* BoneOf(int joint) const;

  void Write(std::span<const JointPose> local, std::span<const JointPose> model) const;

 private:
  struct Target {
    Ref<SceneObject> bone;
    std::int16_t joint;
    bool flat;
  };
  std::vector<Target> targets_;
  bool flat_ = false;
};

}  // namespace engine
