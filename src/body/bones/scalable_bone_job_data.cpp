/*
 * Allocates, fills and frees the per-bone arrays that the depth jobs work on. The array list macro
 * is expanded once per operation, so allocating, carving, viewing and freeing all cover the same
 * set. Init comes first, then AddSubArray for each depth from the shallowest, and only then can
 * Depth hand out views. The per-bone writers go through raw pointers taken in Init and use the
 * flat index, while the jobs get spans per depth. Dispose ends the life of both.
 */
#include "body/bones/scalable_bone_job_data.h"

#include "body/bones/scalable_bone.h"

void ScalableBoneJobData::Init(int length, bones::Allocator allocator) {
  Dispose();
#define SCALABLE_BONE_INIT(T, name) name = bones::UnmanagedArrayPlus<T>(length, allocator);
  SCALABLE_BONE_JOB_ARRAYS(SCALABLE_BONE_INIT)
#undef SCALABLE_BONE_INIT
  parentIndex = parentIndexArray.GetTotalUnmanagedArray().data();
  isBeingDragged = isBeingDraggedArray.GetTotalUnmanagedArray().data();
  positionOffset = positionOffsetArray.GetTotalUnmanagedArray().data();
  hasParent = hasParentArray.GetTotalUnmanagedArray().data();
  originalLocalPosition = originalLocalPositionArray.GetTotalUnmanagedArray().data();
  bindPosition = bindPositionArray.GetTotalUnmanagedArray().data();
  bindRotation = BindRotationArray.GetTotalUnmanagedArray().data();
  enable = enableArray.GetTotalUnmanagedArray().data();
  _length = length;
  isExist = true;
}

// Pieces follow each other in call order: lengths 1, 3 and 2 place the third depth at flat
// elements 4 and 5.
void ScalableBoneJobData::AddSubArray(int length) {
#define SCALABLE_BONE_CARVE(T, name) name.AddSubArray(length);
  SCALABLE_BONE_JOB_ARRAYS(SCALABLE_BONE_CARVE)
#undef SCALABLE_BONE_CARVE
}

ScalableBoneDepthArrays ScalableBoneJobData::Depth(int depth) {
  ScalableBoneDepthArrays d;
#define SCALABLE_BONE_VIEW(T, name) d.name = name.GetSubArray(depth);
  SCALABLE_BONE_JOB_ARRAYS(SCALABLE_BONE_VIEW)
#undef SCALABLE_BONE_VIEW
  return d;
}

void ScalableBoneJobData::Dispose() {
#define SCALABLE_BONE_FREE(T, name) \
  if (name.IsCreated()) name.Dispose();
  SCALABLE_BONE_JOB_ARRAYS(SCALABLE_BONE_FREE)
#undef SCALABLE_BONE_FREE
  parentIndex = nullptr;
  isBeingDragged = bindPosition = bindRotation = enable = hasParent = nullptr;
  positionOffset = originalLocalPosition = nullptr;
  _length = 0;
  isExist = false;
}

void ScalableBoneJobData::InitScalableBoneData(ScalableBone& bone, int i, bool parentValid) {
  hasParent[i] = parentValid;
  positionOffset[i] = bone.positionOffset;
  isBeingDragged[i] = bone.IsBeingDragged();
  originalLocalPosition[i] = bone.originalLocalPosition;
  bindPosition[i] = bone.bindPosition;
  bindRotation[i] = bone.bindRotation;
  enable[i] = bone.BoneEnabled();
  // The 0 is only a filler; hasParent[i] tells it from a real parent at index 0.
  parentIndex[i] = parentValid ? bone.parentIndex : 0;
  // The stored relation, so that a bone turned with a dragged parent in the very first frame
  // after a rebuild turns by it (rather than by a zero quaternion).
  relativeRotationArray.GetTotalUnmanagedArray()[static_cast<std::size_t>(i)] =
      bone.relativeRotation;
}

// The bone's flag stands left of the || because reading it consumes it. With the operands swapped,
// an element already set would skip the read and the bone would count as dragged again next frame.
void ScalableBoneJobData::SyncScalableBoneDynamicData(ScalableBone& bone, int i) {
  // Kept when already handed over by a rebuild in this same frame (the update clears it).
  isBeingDragged[i] = bone.IsBeingDragged() || isBeingDragged[i];
  positionOffset[i] = bone.positionOffset;
  bindPosition[i] = bone.bindPosition;
  bindRotation[i] = bone.bindRotation;
  enable[i] = bone.BoneEnabled();
}

void ScalableBoneJobData::SyncRange(ScalableBone* const* bones, int first, int count) {
  // Local copies of the element addresses: the flag stores then leave them in registers.
  bool* const dragged = isBeingDragged;
  glm::vec3* const offset = positionOffset;
  bool* const bindP = bindPosition;
  bool* const bindR = bindRotation;
  bool* const enabled = enable;
  for (int k = 0; k < count; ++k) {
    // The bound protects the read of bones[k + 8] itself, which would run past the range in the
    // last eight rounds.
    if (k + 8 < count) __builtin_prefetch(bones[k + 8]);  // bones live apart on the heap
    ScalableBone& bone = *bones[k];
    const int i = first + k;
    dragged[i] = bone.IsBeingDragged() || dragged[i];
    offset[i] = bone.positionOffset;
    bindP[i] = bone.bindPosition;
    bindR[i] = bone.bindRotation;
    enabled[i] = bone.BoneEnabled();
  }
}

void ScalableBoneJobData::SyncScalableBoneDynamicDataSimple(ScalableBone& bone, int i) {
  positionOffset[i] = bone.positionOffset;
}

// Both copies are written because the next sync overwrites the element with the bone's own flag.
void ScalableBoneJobData::WriteEnableArray(ScalableBone& bone, int i, bool enabled) {
  bone.SetBoneEnabled(enabled);
  enable[i] = enabled;
}
