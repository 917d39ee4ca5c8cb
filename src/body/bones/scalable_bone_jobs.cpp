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
Decision Classify(const ScalableBoneDepthArrays& a, int i, bool transformed, bool dragged) {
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
// two-phase form only stores it (and flags it).
template <bool kWrite>
void Update(const ScalableBoneUpdateJob& job, int i) {
  const ScalableBoneDepthArrays& a = job.a;
  if (!a.enableArray[i]) return;
  engine::Transform& t = *job.access->transforms[static_cast<std::size_t>(i)];
  const RootSpace& rs =
      (*job.roots)[static_cast<std::size_t>(job.access->roots[static_cast<std::size_t>(i)])];
  glm::vec3 local = t.LocalPosition();
  glm::quat localRotation = t.LocalRotation();
  const glm::vec3 scale = t.LocalScale();
  glm::vec3 position = AffinePoint(rs.localToWorld, local);
  glm::quat rotation = rs.rotation * localRotation;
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
    ScalableBone& bone = *job.access->bones[static_cast<std::size_t>(i)];
    if (glm::determinant(parentMatrix) != 0.f)
      a.originalLocalPositionArray[i] =
          AffinePoint(glm::inverse(parentMatrix), position) - a.positionOffsetArray[i];
    bone.originalLocalPosition = a.originalLocalPositionArray[i];  // kept across rebuilds
    bone.relativeRotation = relative;
  }
  if (d.followRotation && a.BindRotationArray[i]) {
    rotation = parentRotation * relative;
    localRotation = glm::normalize(rs.inverseRotation * rotation);
    if constexpr (kWrite) t.SetLocalRotation(localRotation);
  }
  if (d.followPosition && a.bindPositionArray[i]) {
    position =
        AffinePoint(parentMatrix, a.originalLocalPositionArray[i] + a.positionOffsetArray[i]);
    local = AffinePoint(rs.worldToLocal, position);
    if constexpr (kWrite) t.SetLocalPosition(local);
  }
  // Only a parent's matrix is read (by its children's copy); a leaf's is left as it was.
  if (job.access->feedsChildren[static_cast<std::size_t>(i)])
    a.currentLocalToWorldMatrixArray[i] =
        ComposeWorld(rs.localToWorld, local, localRotation, scale);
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

void CopyParentDataAll::Execute(int i) const {
  if (!own.hasParentArray[i]) return;
  const int p = own.parentIndexArray[i];
  own.parentRotationArray[i] = parentDepth.currentRotationArray[p];
  own.parentTypeOfChangeArray[i] = parentDepth.typeOfChangeArray[p];
  own.parentTransformedArray[i] = parentDepth.transformedArray[p];
  own.parentLocalToWorldMatrixArray[i] = parentDepth.currentLocalToWorldMatrixArray[p];
}

void ScalableBoneUpdateJob::Execute(int i) const {
  Update<true>(*this, i);
}

void CalculateAllJob::Execute(int i) const {
  Update<false>(update, i);
}

void WriteTransformJob::Execute(int i) const {
  const ScalableBoneDepthArrays& a = update.a;
  if (!a.enableArray[i] || !a.enableFollowParentArray[i]) return;
  engine::Transform& t = *update.access->transforms[static_cast<std::size_t>(i)];
  const RootSpace& rs =
      (*update.roots)[static_cast<std::size_t>(update.access->roots[static_cast<std::size_t>(i)])];
  if (a.bindPositionArray[i])
    t.SetLocalPosition(AffinePoint(rs.worldToLocal, a.currentPositionArray[i]));
  if (a.BindRotationArray[i]) t.SetLocalRotation(rs.inverseRotation * a.currentRotationArray[i]);
  a.enableFollowParentArray[i] = false;
  a.currentLocalToWorldMatrixArray[i] =
      ComposeWorld(rs.localToWorld, t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

void ScalableBoneUpdateSimpleJob::Execute(int i) const {
  if (!a.enableArray[i]) return;
  engine::Transform& t = *access->transforms[static_cast<std::size_t>(i)];
  const RootSpace& rs =
      (*roots)[static_cast<std::size_t>(access->roots[static_cast<std::size_t>(i)])];
  glm::vec3 local = t.LocalPosition();
  glm::vec3 position = AffinePoint(rs.localToWorld, local);
  if (a.hasParentArray[i] && a.bindPositionArray[i]) {
    position = AffinePoint(a.parentLocalToWorldMatrixArray[i],
                           a.originalLocalPositionArray[i] + a.positionOffsetArray[i]);
    local = AffinePoint(rs.worldToLocal, position);
    t.SetLocalPosition(local);
  }
  a.currentPositionArray[i] = position;
  a.currentRotationArray[i] = rs.rotation * t.LocalRotation();
  a.currentScaleArray[i] = t.LocalScale();
  a.currentLocalToWorldMatrixArray[i] =
      ComposeWorld(rs.localToWorld, local, t.LocalRotation(), t.LocalScale());
}
