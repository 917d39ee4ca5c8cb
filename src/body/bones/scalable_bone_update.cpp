// The single-threaded update of one bone: detect a change, classify it, follow the parent.
//
// A rig runs UpdateAll of its bones in the order of root's children, so a parent listed before
// its child is seen with this frame's result and one listed after with the previous frame's.
#include "body/bones/scalable_bone.h"

ScalableBone::UpdatePass::UpdatePass(const RootSpace& root) : previous_(passRoot_) {
  passRoot_ = &root;
  ++passId_;
}

ScalableBone::UpdatePass::~UpdatePass() {
  passRoot_ = previous_;
}

namespace {
bool UnderPassRoot(const engine::SceneObject& o, const RootSpace* root) {
  return root && root->object && o.Parent() == root->object;
}
}  // namespace

ScalableBone::WorldPose ScalableBone::WorldOf(const engine::SceneObject& o,
                                              const ScalableBone* bone) {
  if (passRoot_ && bone && bone->passStamp_ == passId_) return bone->passPose_;
  const engine::Transform& t = o.GetTransform();
  if (UnderPassRoot(o, passRoot_))
    return {
        ComposeWorld(passRoot_->localToWorld, t.LocalPosition(), t.LocalRotation(), t.LocalScale()),
        passRoot_->rotation * t.LocalRotation()};
  return {t.LocalToWorld(), t.Rotation()};
}

glm::quat ScalableBone::OwnRotation() const {
  const engine::Transform& t = GetTransform();
  return UnderPassRoot(Owner(), passRoot_) ? passRoot_->rotation * t.LocalRotation() : t.Rotation();
}

void ScalableBone::SetWorld(const glm::vec3* position, const glm::quat* rotation) {
  engine::Transform& t = GetTransform();
  if (UnderPassRoot(Owner(), passRoot_)) {
    if (rotation) t.SetLocalRotation(passRoot_->inverseRotation * *rotation);
    if (position) t.SetLocalPosition(AffinePoint(passRoot_->worldToLocal, *position));
  } else {
    if (rotation) t.SetRotation(*rotation);
    if (position) t.SetPosition(*position);
  }
}

void ScalableBone::UpdateAll() {
  BeforeUpdateBone();
  OnUpdateBone();
  AfterUpdateBone();
}

void ScalableBone::BeforeUpdateBone() {
  const engine::Transform& t = GetTransform();
  transformed = !(bones::SameVectorSingle(t.LocalPosition(), preLocalPosition) &&
                  bones::SameVectorSingle(t.LocalScale(), preLocalScale) &&
                  bones::SameRotation(t.LocalRotation(), preLocalRotation));
}

void ScalableBone::OnUpdateBone() {
  engine::SceneObject* p = parent.TryGet();
  if (!p) return;  // the dragged flag stays for a later parent
  ScalableBone* pb = ParentBone();
  const bool dragged = isBeingDragged;
  typeOfChange = dragged ? TypeOfChange::IsBeingDragged : TypeOfChange::None;
  if (pb) {
    const glm::vec3 d = positionOffset - prePositionOffset;
    // Changes are seen in local values: a parent under another root may have moved with it.
    const bool parentElsewhere = p->Parent() != Owner().Parent();
    if (dragged) {
      CaptureRelation(p->GetTransform());  // it stays where it was put
    } else if (pb->typeOfChange == TypeOfChange::IsBeingDragged ||
               pb->typeOfChange == TypeOfChange::ParentOrGrandParentIsBeingDragged) {
      typeOfChange = TypeOfChange::ParentOrGrandParentIsBeingDragged;
      Follow(true, *p, pb);
    } else if (pb->transformed || transformed || parentElsewhere ||
               pb->typeOfChange != TypeOfChange::None) {
      typeOfChange = TypeOfChange::Moving;
      relativeRotation = glm::inverse(WorldOf(*p, pb).rotation) * OwnRotation();
      Follow(false, *p, pb);  // the rotation is its own: only the position follows
    } else if (d.x * d.x + d.y * d.y + d.z * d.z >= bones::kSameDistance2) {
      typeOfChange = TypeOfChange::OnlyOffsetChanged;
      Follow(true, *p, pb);
    }
  }
  isBeingDragged = false;
}

void ScalableBone::AfterUpdateBone() {
  const engine::Transform& t = GetTransform();
  preLocalPosition = t.LocalPosition();
  preLocalRotation = t.LocalRotation();
  preLocalScale = t.LocalScale();
  prePositionOffset = positionOffset;
  preTypeOfChange = typeOfChange;
  if (passRoot_ && !childrenScalableBone.empty()) {  // what the children read next
    passPose_ = WorldOf(Owner(), nullptr);
    passStamp_ = passId_;
  }
}

void ScalableBone::FollowParentBone() {
  if (!initialized) Initialize();
  if (engine::SceneObject* p = parent.TryGet()) Follow(true, *p, parentScalableBone.TryGet());
}

void ScalableBone::Follow(bool turn, const engine::SceneObject& p, const ScalableBone* pb) {
  if (!initialized) Initialize();
  const WorldPose pp = WorldOf(p, pb);
  if (!bones::IsUsableRotation(relativeRotation))
    relativeRotation = glm::inverse(pp.rotation) * OwnRotation();
  const glm::vec3 position = AffinePoint(pp.matrix, originalLocalPosition + positionOffset);
  const glm::quat rotation = pp.rotation * relativeRotation;
  SetWorld(bindPosition ? &position : nullptr, bindRotation && turn ? &rotation : nullptr);
}
