#pragma once
// ScalableBoneJobData: the job path's state, one value per registered bone in each of 26 native
// arrays (structure of arrays). Each array has one allocation of Length() elements, carved into
// one sub-array per depth in depth order; a bone's element sits at its place in the job
// manager's flat, depth-major list, and at its `index` within its depth's sub-array.
//
// Everything starts zeroed (the `last...` values too, so the first update after a rebuild finds
// every bone changed). Rebuilt whenever the bone set changes; owned by the job manager.
// Threads: InitScalableBoneData / SyncScalableBoneDynamicData for element i touch only element i
// and bone i, so they may run in parallel over i.

#include <span>

#include <glm/mat4x4.hpp>

#include "body/bones/bone_types.h"
#include "body/bones/unmanaged_array_plus.h"

class ScalableBone;

// (element type, name), in declaration order.
// clang-format off
#define SCALABLE_BONE_JOB_ARRAYS(X)                                                      \
  X(TypeOfChange, parentTypeOfChangeArray) X(int, parentIndexArray)                      \
  X(glm::quat, parentRotationArray) X(bool, parentTransformedArray)                      \
  X(glm::mat4, parentLocalToWorldMatrixArray) X(glm::vec3, currentPositionArray)         \
  X(glm::quat, currentRotationArray) X(glm::vec3, currentScaleArray)                     \
  X(glm::vec3, lastPositionArray) X(glm::quat, lastRotationArray)                        \
  X(glm::vec3, lastScaleArray) X(bool, transformedArray)                                 \
  X(glm::mat4, currentLocalToWorldMatrixArray) X(bool, hasParentArray)                   \
  X(bool, isBeingDraggedArray) X(glm::vec3, positionOffsetArray)                         \
  X(glm::quat, relativeRotationArray) X(glm::vec3, originalLocalPositionArray)           \
  X(TypeOfChange, typeOfChangeArray) X(bool, bindPositionArray)                          \
  X(bool, BindRotationArray) X(bool, enableArray) X(glm::vec3, prePositionOffsetArray)   \
  X(bool, enableRefreshRotationArray) X(bool, enableFollowParentArray) X(bool, undoArray)
// clang-format on

// One depth's piece of every array: what a job of that depth is bound to.
struct ScalableBoneDepthArrays {
#define SCALABLE_BONE_SPAN(T, name) std::span<T> name;
  SCALABLE_BONE_JOB_ARRAYS(SCALABLE_BONE_SPAN)
#undef SCALABLE_BONE_SPAN
  int Length() const {
    return static_cast<int>(enableArray.size());
  }
};

struct ScalableBoneJobData {
#define SCALABLE_BONE_ARRAY(T, name) bones::UnmanagedArrayPlus<T> name;
  SCALABLE_BONE_JOB_ARRAYS(SCALABLE_BONE_ARRAY)
#undef SCALABLE_BONE_ARRAY

  // Element addresses of the arrays that the main thread writes.
  int* parentIndex = nullptr;
  bool* isBeingDragged = nullptr;
  glm::vec3* positionOffset = nullptr;
  bool* hasParent = nullptr;
  glm::vec3* originalLocalPosition = nullptr;
  bool* bindPosition = nullptr;
  bool* bindRotation = nullptr;
  bool* enable = nullptr;
  int _length = 0;
  bool isExist = false;

  void Init(int length, bones::Allocator allocator);
  // Carves the next depth's piece out of every array; std::out_of_range past Length().
  void AddSubArray(int length);
  ScalableBoneDepthArrays Depth(int depth);
  void Dispose();
  int Length() const {
    return _length;
  }

  // Rebuild: the bone's data at element i. `parentValid` says whether its parent bone is the
  // registered bone at parentIndex of the previous depth; the dragged flag moves over.
  void InitScalableBoneData(ScalableBone& bone, int i, bool parentValid);
  // Every frame: the five values game code may change (offset, dragged flag, bind switches,
  // enabled); the dragged flag moves over.
  void SyncScalableBoneDynamicData(ScalableBone& bone, int i);
  // The same for `count` bones whose elements start at `first`.
  void SyncRange(ScalableBone* const* bones, int first, int count);
  void SyncScalableBoneDynamicDataSimple(ScalableBone& bone, int i);
  void GetParentIndex(int i, int index) {
    parentIndex[i] = index;
  }
  void WriteEnableArray(ScalableBone& bone, int i, bool enabled);
};
