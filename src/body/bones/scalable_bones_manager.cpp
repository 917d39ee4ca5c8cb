/*
 * Keeps one rig's bones attached to whichever updater the mode selects: the shared job manager, or
 * four local action lists of which the late frame invokes updateAll. Both paths gather the bones
 * afresh from root's children, so after a change the lists are rebuilt rather than patched, except
 * that a destroyed bone is taken out at once. The job path goes through scalableBoneDepthLists,
 * which hold the last registered set and are needed again to unregister it. Mode changes and dirty
 * marks are only acted on in OnLateFrame.
 */
#include "body/bones/scalable_bones_manager.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "body/bones/scalable_bone_job_manager.h"
#include "engine/core/log.h"

namespace {

bool IsRootName(const std::string& name) {
  if (name.size() != 4) return false;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return lower == "root";
}

// The last active object of the subtree (itself included) named "root", in hierarchy order.
engine::SceneObject* FindRoot(engine::SceneObject& top) {
  engine::SceneObject* found = nullptr;
  std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
    // Returning here prunes the whole subtree, so a matching object below an inactive one is not
    // found.
    if (!o.ActiveInHierarchy()) return;
    if (IsRootName(o.Name())) found = &o;
    for (engine::SceneObject* child : o.Children()) walk(*child);
  };
  walk(top);
  return found;
}

}  // namespace

template <class F>
void ScalableBonesManager::ForEachBone(F&& f) const {
  // Without a root every walk over the bones does nothing, so such a rig registers no bones.
  engine::SceneObject* r = root.TryGet();
  if (!r) return;
  for (engine::SceneObject* child : r->Children())
    if (ScalableBone* b = child->GetComponent<ScalableBone>()) f(*b);
}

void ScalableBonesManager::OnCreated() {
  if (!initialized) root = FindRoot(Owner());
  if (multiThreadedMode) RefreshJobData();
  preBindAllPostions = bindAllPositions;
  preBindAllRotations = bindAllRotations;
  preMultiThreadedMode = multiThreadedMode;
}

void ScalableBonesManager::Ready() {
  if (multiThreadedMode) {
    RefreshJobData();
  } else {
    RefreshBonesDelegate();
  }
}

void ScalableBonesManager::RefreshJobData() {
  // Must run before the lists are rebuilt: the old lists are the only way to reach bones that no
  // longer sit under root.
  UnregisterBones();
  RebuildDepthLists();
  RegisterBones();
  // A refresh can happen while the rig is disabled or its hierarchy inactive; its bones are then
  // switched off.
  SetScalableBoneActive(Live());
}

void ScalableBonesManager::RebuildDepthLists() {
  scalableBoneDepthLists.clear();
  ForEachBone([&](ScalableBone& b) {
    b.scalableBonesManager = this;
    b.UpdateDepth();
    // Children come in any depth order: a bone of depth 2 met first grows the list to three
    // entries, and 0 and 1 stay empty until their bones turn up.
    while (static_cast<int>(scalableBoneDepthLists.size()) <= b.depth)
      scalableBoneDepthLists.emplace_back();
    auto& list = scalableBoneDepthLists[static_cast<std::size_t>(b.depth)];
    if (std::find(list.begin(), list.end(), engine::Ref<ScalableBone>(b)) == list.end())
      list.emplace_back(b);
  });
}

void ScalableBonesManager::RegisterBones() {
  // Obtained before the lists are read: a job manager made here refreshes every rig, this one
  // included, which rebuilds these lists.
  ScalableBoneJobManager* jobs = ScalableBoneJobManager::Instance();
  if (!jobs) {
    engine::log::Error("the scalableBoneTask is not initialized correctly");
    return;
  }
  for (std::size_t d = 0; d < scalableBoneDepthLists.size(); ++d)
    jobs->RegisterScalableBones(scalableBoneDepthLists[d], static_cast<int>(d));
}

void ScalableBonesManager::UnregisterBones() {
  // Live rather than Instance, so that tearing down never makes a job manager.
  ScalableBoneJobManager* jobs = ScalableBoneJobManager::Live();
  if (!root || !jobs) return;
  ForEachBone([&](ScalableBone& b) { jobs->UnregisterScalableBone(b); });
  for (auto& list : scalableBoneDepthLists)  // bones that have left root since
    for (auto& r : list)
      if (ScalableBone* b = r.TryGet()) jobs->UnregisterScalableBone(*b);
}

void ScalableBonesManager::SetScalableBoneActive(bool enabled) {
  ForEachBone([&](ScalableBone& b) { b.SetBoneEnabled(enabled); });
}

void ScalableBonesManager::ClearActions() {
  beforeUpdateBone.Clear();
  onUpdateBone.Clear();
  afterUpdateBone.Clear();
  updateAll.Clear();
}

void ScalableBonesManager::RefreshBonesDelegate() {
  // Clearing first drops bones that have left root since the last build.
  ClearActions();
  ForEachBone([&](ScalableBone& b) {
    b.scalableBonesManager = this;
    beforeUpdateBone.Add(b);
    onUpdateBone.Add(b);
    afterUpdateBone.Add(b);
    updateAll.Add(b);
  });
}

void ScalableBonesManager::OnDestroyScalableBone(ScalableBone& bone) {
  if (!multiThreadedMode) {
    beforeUpdateBone.Remove(bone);
    onUpdateBone.Remove(bone);
    afterUpdateBone.Remove(bone);
    updateAll.Remove(bone);
    return;
  }
  if (ScalableBoneJobManager* jobs = ScalableBoneJobManager::Live())
    jobs->UnregisterScalableBone(bone);
  // The rebuild waits for the late frame, so several bones destroyed in one frame cost a single
  // refresh.
  isDirty = true;
}

void ScalableBonesManager::ApplyBindSwitches() {
  // Only a flip of the switch overwrites the bones; bind flags set on single bones survive calls
  // in between.
  if (bindAllPositions != preBindAllPostions)
    ForEachBone([&](ScalableBone& b) { b.bindPosition = bindAllPositions; });
  if (bindAllRotations != preBindAllRotations)
    ForEachBone([&](ScalableBone& b) { b.bindRotation = bindAllRotations; });
  preBindAllPostions = bindAllPositions;
  preBindAllRotations = bindAllRotations;
}

void ScalableBonesManager::OnEnabled() {
  if (multiThreadedMode) {
    SetScalableBoneActive(true);
  } else {
    RefreshBonesDelegate();
  }
}

void ScalableBonesManager::OnDisabled() {
  if (multiThreadedMode) {
    SetScalableBoneActive(false);
  } else {
    ClearActions();
  }
}

void ScalableBonesManager::OnDestroyed() {
  UnregisterBones();
  ClearActions();
}

void ScalableBonesManager::OnLateFrame() {
  if (multiThreadedMode != preMultiThreadedMode) {
    // The old mode decides what to tear down, since multiThreadedMode already holds the new one:
    // going from true to false unregisters the bones, then Ready fills the actions.
    if (preMultiThreadedMode) {
      UnregisterBones();
    } else {
      ClearActions();
    }
    preMultiThreadedMode = multiThreadedMode;
    Ready();
  }
  if (multiThreadedMode) {
    ScalableBoneJobManager::Instance();
    if (isDirty) {
      // Cleared before the refresh, so a mark set while it runs is kept for the next late frame.
      isDirty = false;
      RefreshJobData();
    }
  } else {
    const RootSpace space = TakeRootSpace(root.TryGet());
    // The pass must stay alive across Invoke: while it exists the bones work from this one root
    // space and reuse poses their parents stored in the same pass.
    ScalableBone::UpdatePass pass(space);
    updateAll.Invoke();
  }
}
