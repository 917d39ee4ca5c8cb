#pragma once
// The per-element jobs of the scalable-bone job path. Each is bound to one depth's pieces of the
// job data (and, for the copy jobs, the previous depth's) and run over that depth's bones, in
// parallel: Execute(i) touches element i of its own depth, bone i and transform i only, and
// reads the previous depth, which is complete before a depth starts.
//
// Transforms: the bones of a depth are siblings under their rigs' roots. The jobs work in each
// bone's rig space (under its root): they read and write the transform's local values and keep
// every position, rotation and matrix of the job data in that space, so a rig needs no world
// arithmetic at all. Only a parent in another rig is brought across, by the copy job, with the
// two roots' RootSpace, which the main thread computes before the jobs start. The jobs never
// read a transform's cached matrix (each write marks it stale; whoever reads it next computes it
// once). A rig's root must therefore not lie below a bone of another rig that the same job
// manager updates.

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "body/bones/bone_space.h"
#include "body/bones/scalable_bone_job_data.h"
#include "engine/scene/transform.h"

class ScalableBone;

// One depth's transform-access array: the bones' transforms and components, and their roots.
struct BoneTransformAccess {
  std::vector<engine::Transform*> transforms;
  std::vector<ScalableBone*> bones;
  std::vector<int> roots;           // index into the job manager's RootSpace list
  std::vector<char> feedsChildren;     // a bone of the next depth reads its matrix
  std::vector<char> parentInOtherRig;  // its parent bone sits under another root
};

// For depth d >= 1: the parent's rotation, change, transformed flag and matrix into the
// child's parent arrays (only for bones with a parent), in the child's rig space.
struct CopyParentDataAll {
  ScalableBoneDepthArrays parentDepth, own;
  const BoneTransformAccess* parentAccess = nullptr;
  const BoneTransformAccess* ownAccess = nullptr;
  const std::vector<RootSpace>* roots = nullptr;
  void Execute(int i) const;
  void ExecuteRange(int begin, int end) const;
};

// The full update: change detection, classification, follow, history.
struct ScalableBoneUpdateJob {
  ScalableBoneDepthArrays a;
  const BoneTransformAccess* access = nullptr;
  const std::vector<RootSpace>* roots = nullptr;
  void Execute(int i) const;
  void ExecuteRange(int begin, int end) const;  // Execute for each i in [begin, end)
};

// Fast mode: positions follow, no rotation, no change detection, no history.
struct ScalableBoneUpdateSimpleJob {
  ScalableBoneDepthArrays a;
  const BoneTransformAccess* access = nullptr;
  const std::vector<RootSpace>* roots = nullptr;
  void Execute(int i) const;
};

// The two-phase form of the full update (not scheduled): CalculateAllJob classifies and stores
// the followed pose in the current arrays with enableFollowParent / enableRefreshRotation set;
// WriteTransformJob then writes the stored pose into the transforms.
struct CalculateAllJob {
  ScalableBoneUpdateJob update;
  void Execute(int i) const;
};
struct WriteTransformJob {
  ScalableBoneUpdateJob update;
  void Execute(int i) const;
};

// A plain copy of one value from the parent's element of the previous depth (not scheduled).
template <class T>
struct CopyParentData {
  std::span<const T> parentValues;
  std::span<T> values;
  std::span<const int> parentIndices;
  std::span<const bool> hasParent;
  void InitJob(int depth, bones::UnmanagedArrayPlus<T>& data, bones::UnmanagedArrayPlus<T>& out,
               bones::UnmanagedArrayPlus<int>& indices, bones::UnmanagedArrayPlus<bool>& flags) {
    parentValues = data.GetSubArray(depth - 1);
    values = out.GetSubArray(depth);
    parentIndices = indices.GetSubArray(depth);
    hasParent = flags.GetSubArray(depth);
  }
  void Execute(int i) const {
    if (hasParent[i]) values[i] = parentValues[parentIndices[i]];
  }
};
struct CopyParentPosAndRot {
  CopyParentData<glm::vec3> position;
  CopyParentData<glm::quat> rotation;
  void Execute(int i) const {
    position.Execute(i);
    rotation.Execute(i);
  }
};
struct CopyParentTransform {
  CopyParentData<glm::vec3> position;
  CopyParentData<glm::quat> rotation;
  CopyParentData<glm::vec3> scale;
  void Execute(int i) const {
    position.Execute(i);
    rotation.Execute(i);
    scale.Execute(i);
  }
};
