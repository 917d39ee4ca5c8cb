// The bone's creation step, its parent links and depth, its drag operations and its end.
#include "body/bones/scalable_bone.h"

#include <algorithm>

#include "body/bones/scalable_bone_job_manager.h"
#include "body/bones/scalable_bones_manager.h"

namespace {
// More logical ancestors than this can only be a loop of parents.
constexpr int kMaxDepth = 4096;
}  // namespace

ScalableBone::~ScalableBone() {
  // A bone freed without its destruction hook (its object never became active) must still
  // leave the job manager, whose lists would otherwise keep a freed bone.
  if (isRegistered_)
    if (ScalableBoneJobManager* jobs = ScalableBoneJobManager::Live())
      jobs->UnregisterScalableBone(*this);
}

void ScalableBone::OnCreated() {
  Initialize();
}

void ScalableBone::OnDestroyed() {
  if (ScalableBonesManager* manager = scalableBonesManager.TryGet()) {
    manager->OnDestroyScalableBone(*this);
  } else if (isRegistered_) {
    if (ScalableBoneJobManager* jobs = ScalableBoneJobManager::Live())
      jobs->UnregisterScalableBone(*this);
  }
}

void ScalableBone::Initialize() {
  if (initialized) {
    if (currentVersion >= VersionInfo::dataVersion) return;
    if (ScalableBone* pb = parentScalableBone.TryGet()) {  // data of an older version
      pb->AddChildren(*this);
      hasParent = true;
    }
    currentVersion = VersionInfo::dataVersion;
    return;
  }
  if (!parent) parent = Owner().Parent();
  if (engine::SceneObject* p = parent.TryGet()) {
    // Taken in the parent's own space, which is the hierarchy parent's only when `parent` was
    // left unset: a bone already laid out flat under "root" is placed relative to its logical
    // parent all the same.
    engine::Transform& pt = p->GetTransform();
    engine::Transform& t = GetTransform();
    originalLocalPosition = pt.InverseTransformPoint(t.Position());
    relativeRotation = glm::inverse(pt.Rotation()) * t.Rotation();
    parentScalableBone = p->GetComponent<ScalableBone>();
    if (ScalableBone* pb = parentScalableBone.TryGet()) pb->AddChildren(*this);
    hasParent = true;
  }
  currentVersion = VersionInfo::dataVersion;
  initialized = true;
}

void ScalableBone::SetParent(engine::SceneObject* transform) {
  parent = transform;
  parentScalableBone = transform ? transform->GetComponent<ScalableBone>() : nullptr;
}

ScalableBone* ScalableBone::ParentBone() {
  if (ScalableBone* pb = parentScalableBone.TryGet(); pb && !pb->IsDestroying()) return pb;
  engine::SceneObject* p = parent.TryGet();
  ScalableBone* found = p ? p->GetComponent<ScalableBone>() : nullptr;
  parentScalableBone = found;
  return found;
}

void ScalableBone::AddChildren(ScalableBone& bone) {
  if (std::find(childrenScalableBone.begin(), childrenScalableBone.end(),
                engine::Ref<ScalableBone>(bone)) == childrenScalableBone.end())
    childrenScalableBone.emplace_back(bone);
}

void ScalableBone::UpdateDepth() {
  int steps = 0;
  for (ScalableBone* b = ParentBone(); b; b = b->ParentBone()) {
    if (b == this || ++steps > kMaxDepth) {
      engine::log::Error("the parent bones of {} form a loop", Owner().DebugPath());
      steps = 0;
      break;
    }
  }
  depth = steps;
}

void ScalableBone::UpdateParentIndex() {
  if (ScalableBone* pb = ParentBone()) parentIndex = pb->index;
}

void ScalableBone::SetPosition(const glm::vec3& worldPosition) {
  isBeingDragged = true;
  GetTransform().SetPosition(worldPosition);
}

void ScalableBone::SetRotation(const glm::quat& worldRotation) {
  isBeingDragged = true;
  GetTransform().SetRotation(worldRotation);
}

void ScalableBone::CaptureRelation(engine::Transform& pt) {
  engine::Transform& t = GetTransform();
  relativeRotation = glm::inverse(pt.Rotation()) * t.Rotation();
  originalLocalPosition = pt.InverseTransformPoint(t.Position()) - positionOffset;
}
