// The job manager's instance, registration bookkeeping and lifecycle.
#include "body/bones/scalable_bone_job_manager.h"

#include <algorithm>

#include "body/bones/scalable_bone.h"
#include "body/bones/scalable_bones_manager.h"
#include "engine/core/log.h"

// Never creates a manager, unlike Instance(), which makes it the one to use from a bone's
// destructor or destruction hook. A manager already being destroyed counts as none.
ScalableBoneJobManager* ScalableBoneJobManager::Live() {
  ScalableBoneJobManager* m = record_.TryGet();
  return m && !m->IsDestroying() ? m : nullptr;
}

// Tries the recorded manager, then one found in the world, and creates one only when both fail.
// The result is nullptr when there is no engine.
ScalableBoneJobManager* ScalableBoneJobManager::Instance() {
  if (ScalableBoneJobManager* m = Live()) return m;
  engine::Engine* e = engine::Engine::TryGet();
  if (!e) return nullptr;
  engine::World& world = e->GetWorld();
  if (auto* found = world.FindFirst<ScalableBoneJobManager>(true)) {
    record_ = found;
    return found;
  }
  auto& object = world.CreateObject("Scalable Bone Job Manager");
  auto& made = object.AddComponent<ScalableBoneJobManager>();
  record_ = &made;
  engine::log::Info(
      "As you enable multi-threading mode, ScalableBonesManager automatically created the Scalable "
      "Bone Job "
      "Manager.");
  return &made;
}

void ScalableBoneJobManager::OnCreated() {
  // A second manager does not displace a live one.
  if (!Live()) record_ = this;
  Refresh();
}

void ScalableBoneJobManager::Refresh() {
  std::vector<ScalableBonesManager*> rigs;
  Owner().GetWorld().FindAll(rigs, true);
  for (ScalableBonesManager* rig : rigs)
    if (rig->multiThreadedMode) rig->RefreshJobData();
}

void ScalableBoneJobManager::OnEnabled() {
  dirty = true;
  system_ = engine::Engine::Get().AddSystem(engine::Phase::LateFrame, [this] { LateFrame(); });
  hasSystem_ = true;
}

// The depth lists and the bones' registered flags survive, so OnEnabled need only set dirty for
// the next late frame to rebuild from them.
void ScalableBoneJobManager::OnDisabled() {
  if (hasSystem_) engine::Engine::Get().RemoveSystem(system_);
  hasSystem_ = false;
  jobData_.Dispose();
  DisposeTransformAccess();
  scalableBones.clear();
}

// Resets the bones found in the world as well as those in the lists. A flag left set would make
// RegisterScalableBones of a later manager skip that bone.
void ScalableBoneJobManager::OnDestroyed() {
  std::vector<ScalableBone*> all;
  Owner().GetWorld().FindAll(all, true);
  for (ScalableBone* b : all) {
    b->SetIsRegistered(false);
    b->registeredDepth_ = -1;
  }
  for (auto& list : scalableBoneDepthLists)
    for (auto& r : list)
      if (ScalableBone* b = r.TryGet()) {
        b->SetIsRegistered(false);
        b->registeredDepth_ = -1;
      }
  scalableBoneDepthLists.clear();
  scalableBones.clear();
  if (record_.TryGet() == this) record_.Reset();
}

// A bone already registered is skipped, even for another depth, so it must be unregistered before
// it can move. Registering at depth 2 in an empty manager creates lists 0, 1 and 2, the first two
// empty.
void ScalableBoneJobManager::RegisterScalableBones(
    const std::vector<engine::Ref<ScalableBone>>& bones, int depth) {
  if (depth < 0) return;
  while (static_cast<int>(scalableBoneDepthLists.size()) <= depth)
    scalableBoneDepthLists.emplace_back();
  auto& list = scalableBoneDepthLists[static_cast<std::size_t>(depth)];
  for (const auto& r : bones) {
    ScalableBone* b = r.TryGet();
    if (!b || b->IsRegistered()) continue;
    list.emplace_back(*b);
    b->SetIsRegistered(true);
    b->registeredDepth_ = depth;
    dirty = true;
  }
}

void ScalableBoneJobManager::UnregisterScalableBone(ScalableBone& bone) {
  if (!bone.IsRegistered()) return;
  const int d = bone.registeredDepth_;
  if (d >= 0 && d < MaxDepth()) {
    // By address: the bone may be in its destructor, where a Ref to it no longer resolves.
    std::erase_if(
        scalableBoneDepthLists[static_cast<std::size_t>(d)],
        [&](const engine::Ref<ScalableBone>& r) { return r.GetHandle() == bone.GetHandle(); });
  }
  bone.SetIsRegistered(false);
  bone.registeredDepth_ = -1;
  // The slot is nulled, not erased, so the other bones keep their flat positions, which still
  // match the job arrays until the rebuild. SyncRelativeRotation skips such slots.
  std::replace(scalableBones.begin(), scalableBones.end(), &bone,
               static_cast<ScalableBone*>(nullptr));
  dirty = true;
}

// The jobs point into transformAccess_, so all of them are dropped together with it.
void ScalableBoneJobManager::DisposeTransformAccess() {
  transformAccess_.clear();
  copyJobs_.clear();
  updateJobs_.clear();
  simpleJobs_.clear();
  transformAccessExists_ = false;
  dirty = true;  // the job data no longer has its transforms: rebuild before the next update
}

// Copies the job path's rotations back to the bones, paired by flat position; hence nothing is
// done unless the arrays exist and the lengths agree.
void ScalableBoneJobManager::SyncRelativeRotation() {
  if (!jobData_.isExist || jobData_.Length() != BoneCount()) return;
  auto rotations = jobData_.relativeRotationArray.GetTotalUnmanagedArray();
  for (std::size_t i = 0; i < scalableBones.size(); ++i)
    if (ScalableBone* b = scalableBones[i]) b->relativeRotation = rotations[i];
}
