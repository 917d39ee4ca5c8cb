#include "body/bones/scalable_bone_jobs.h"

#include "body/bones/scalable_bone.h"

namespace {

struct Decision {
  TypeOfChange type = TypeOfChange::None;
  bool capture = false;  // dragged: the pose becomes the relation to the parent
  bool refresh = false;  // the relative rotation is taken from the pose
  bool followRotation = false;
  bool followPosition = false;
};

// The first matching case wins.
[[gnu::always_inline]] inline Decision Classify(const ScalableBoneDepthArrays& a, int i, bool transformed, bool dragged) {
  Decision d;
  if (!a.hasParentArray[i]) {
    d.type = dragged ? TypeOfChange::IsBeingDragged : TypeOfChange::None;
    return d;
  }
  const TypeOfChange parentChange = a.parentTypeOfChangeArray[i];
  if (dragged) {
    d.type = TypeOfChange::IsBeingDragged;
    d.capture = true;
  } else if (parentChange == TypeOfChange::IsBeingDragged ||
             parentChange == TypeOfChange::ParentOrGrandParentIsBeingDragged) {
    d.type = TypeOfChange::ParentOrGrandParentIsBeingDragged;
    d.followRotation = d.followPosition = true;
  } else if (transformed || a.parentTransformedArray[i] || parentChange != TypeOfChange::None) {
    d.type = TypeOfChange::Moving;
    d.refresh = d.followPosition = true;
  } else if (a.positionOffsetArray[i] != a.prePositionOffsetArray[i]) {
    d.type = TypeOfChange::OnlyOffsetChanged;
    d.followRotation = d.followPosition = true;
  }
  return d;
}

// kWrite: the full job writes the followed pose into the transform; the first phase of the
// two-phase form only stores it (and flags it). Everything here is in the bone's rig space.
// `a` is best a local copy: the flag stores (bytes, which may alias anything) then do not make
// the compiler fetch every array's address again.
template <bool kWrite>
[[gnu::always_inline]] inline void Update(const ScalableBoneDepthArrays& a, const BoneTransformAccess& access, int i) {
  if (!a.enableArray[i]) return;
  engine::Transform& t = *access.transforms[static_cast<std::size_t>(i)];
  glm::vec3 position = t.LocalPosition();
  glm::quat rotation = t.LocalRotation();
  const glm::vec3 scale = t.LocalScale();
  const bool transformed = !(bones::SameVector(position, a.lastPositionArray[i]) &&
                             bones::SameRotation(rotation, a.lastRotationArray[i]) &&
                             bones::SameVector(scale, a.lastScaleArray[i]));
  a.transformedArray[i] = transformed;
  const bool dragged = a.isBeingDraggedArray[i];
  a.isBeingDraggedArray[i] = false;
  const Decision d = Classify(a, i, transformed, dragged);
  a.typeOfChangeArray[i] = d.type;
  const glm::quat& parentRotation = a.parentRotationArray[i];
  const glm::mat4& parentMatrix = a.parentLocalToWorldMatrixArray[i];
  glm::quat& relative = a.relativeRotationArray[i];
  if (a.hasParentArray[i] && (d.capture || d.refresh || !bones::IsUsableRotation(relative))) {
    // The true inverse (conjugate over the squared norm), with one division.
    const glm::quat inverse =
        glm::conjugate(parentRotation) * (1.f / glm::dot(parentRotation, parentRotation));
    relative = inverse * rotation;
  }
  if (d.capture) {
    ScalableBone& bone = *access.bones[static_cast<std::size_t>(i)];
    if (glm::determinant(parentMatrix) != 0.f)
      a.originalLocalPositionArray[i] =
          AffinePoint(glm::inverse(parentMatrix), position) - a.positionOffsetArray[i];
    bone.originalLocalPosition = a.originalLocalPositionArray[i];  // kept across rebuilds
    bone.relativeRotation = relative;
  }
  if (d.followRotation && a.BindRotationArray[i]) {
    rotation = glm::normalize(parentRotation * relative);
    if constexpr (kWrite) t.SetLocalRotation(rotation);
  }
  if (d.followPosition && a.bindPositionArray[i]) {
    position =
        AffinePoint(parentMatrix, a.originalLocalPositionArray[i] + a.positionOffsetArray[i]);
    if constexpr (kWrite) t.SetLocalPosition(position);
  }
  // Only a parent's matrix is read (by its children's copy); a leaf's is left as it was.
  if (access.feedsChildren[static_cast<std::size_t>(i)])
    a.currentLocalToWorldMatrixArray[i] = ComposeLocal(position, rotation, scale);
  if constexpr (!kWrite) {
    a.enableFollowParentArray[i] = d.type != TypeOfChange::None && a.hasParentArray[i];
    a.enableRefreshRotationArray[i] = d.capture || d.refresh;
  }
  a.currentPositionArray[i] = position;
  a.currentRotationArray[i] = rotation;
  a.currentScaleArray[i] = scale;
  a.lastPositionArray[i] = position;
  a.lastRotationArray[i] = rotation;
  a.lastScaleArray[i] = scale;
  a.prePositionOffsetArray[i] = a.positionOffsetArray[i];
}

}  // namespace

void CopyParentDataAll::ExecuteRange(int begin, int end) const {
  // The element addresses in locals: the flag stores then leave them in registers.
  const bool* hasParent = own.hasParentArray.data();
  const int* parentIndex = own.parentIndexArray.data();
  const char* crossRig = ownAccess->parentInOtherRig.data();
  TypeOfChange* change = own.parentTypeOfChangeArray.data();
  glm::quat* rotation = own.parentRotationArray.data();
  bool* transformed = own.parentTransformedArray.data();
  glm::mat4* matrix = own.parentLocalToWorldMatrixArray.data();
  const TypeOfChange* fromChange = parentDepth.typeOfChangeArray.data();
  const glm::quat* fromRotation = parentDepth.currentRotationArray.data();
  const bool* fromTransformed = parentDepth.transformedArray.data();
  const glm::mat4* fromMatrix = parentDepth.currentLocalToWorldMatrixArray.data();
  for (int i = begin; i < end; ++i) {
    if (!hasParent[i]) continue;
    if (crossRig[i]) {
      Execute(i);
      continue;
    }
    const int p = parentIndex[i];
    change[i] = fromChange[p];
    rotation[i] = fromRotation[p];
    transformed[i] = fromTransformed[p];
    matrix[i] = fromMatrix[p];
  }
}

void CopyParentDataAll::Execute(int i) const {
  if (!own.hasParentArray[i]) return;
  const int p = own.parentIndexArray[i];
  own.parentTypeOfChangeArray[i] = parentDepth.typeOfChangeArray[p];
  const int from = parentAccess->roots[static_cast<std::size_t>(p)];
  const int to = ownAccess->roots[static_cast<std::size_t>(i)];
  if (from == to) {
    own.parentRotationArray[i] = parentDepth.currentRotationArray[p];
    own.parentTransformedArray[i] = parentDepth.transformedArray[p];
    own.parentLocalToWorldMatrixArray[i] = parentDepth.currentLocalToWorldMatrixArray[p];
    return;
  }
  // A parent in another rig: its pose brought into this bone's rig space. The two roots may
  // move apart at any frame, so the parent counts as moved.
  const RootSpace& a = (*roots)[static_cast<std::size_t>(from)];
  const RootSpace& b = (*roots)[static_cast<std::size_t>(to)];
  own.parentRotationArray[i] =
      b.inverseRotation * (a.rotation * parentDepth.currentRotationArray[p]);
  own.parentTransformedArray[i] = true;
  own.parentLocalToWorldMatrixArray[i] =
      b.worldToLocal * (a.localToWorld * parentDepth.currentLocalToWorldMatrixArray[p]);
}

void ScalableBoneUpdateJob::Execute(int i) const {
  Update<true>(a, *access, i);
}

void ScalableBoneUpdateJob::ExecuteRange(int begin, int end) const {
  const ScalableBoneDepthArrays local = a;
  engine::Transform* const* transforms = access->transforms.data();
  for (int i = begin; i < end; ++i) {
    if (i + 8 < end) __builtin_prefetch(transforms[i + 8]);  // transforms live apart too
    Update<true>(local, *access, i);
  }
}

void CalculateAllJob::Execute(int i) const {
  Update<false>(update.a, *update.access, i);
}

void WriteTransformJob::Execute(int i) const {
  const ScalableBoneDepthArrays& a = update.a;
  if (!a.enableArray[i] || !a.enableFollowParentArray[i]) return;
  engine::Transform& t = *update.access->transforms[static_cast<std::size_t>(i)];
  if (a.bindPositionArray[i]) t.SetLocalPosition(a.currentPositionArray[i]);
  if (a.BindRotationArray[i]) t.SetLocalRotation(a.currentRotationArray[i]);
  a.enableFollowParentArray[i] = false;
  a.currentLocalToWorldMatrixArray[i] =
      ComposeLocal(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

void ScalableBoneUpdateSimpleJob::Execute(int i) const {
  if (!a.enableArray[i]) return;
  engine::Transform& t = *access->transforms[static_cast<std::size_t>(i)];
  glm::vec3 position = t.LocalPosition();
  if (a.hasParentArray[i] && a.bindPositionArray[i]) {
    position = AffinePoint(a.parentLocalToWorldMatrixArray[i],
                           a.originalLocalPositionArray[i] + a.positionOffsetArray[i]);
    t.SetLocalPosition(position);
  }
  a.currentPositionArray[i] = position;
  a.currentRotationArray[i] = t.LocalRotation();
  a.currentScaleArray[i] = t.LocalScale();
  a.currentLocalToWorldMatrixArray[i] = ComposeLocal(position, t.LocalRotation(), t.LocalScale());
}
