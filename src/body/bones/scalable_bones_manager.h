#pragma once
// ScalableBonesManager: the per-rig manager of scalable bones. The bones of the rig are the
// direct children of `root` that carry a ScalableBone (other children are ignored).
//
// Multi-threaded mode (the default): the bones are registered by depth with the scene's one
// ScalableBoneJobManager (made on demand), which updates them in the late frame. Single-threaded
// mode: this manager runs every bone's UpdateAll in its own late frame, in root's child order.
//
// Lifecycle: created -> root found by name ("root", any case, the last one among the active
// transforms of this object's subtree) unless `initialized`; multi-threaded mode registers.
// Enabled / disabled switch the bones' job updates on and off (multi) or rebuild / clear the
// actions (single); destroyed unregisters. A change of `multiThreadedMode` takes effect in the
// next late frame. A bone set that changes (a bone destroyed) marks the rig dirty and it
// registers again in its next late frame; a rig that adds bones calls Ready().
//
// A rig builder adds this component after the rig's bones (or calls Ready() afterwards). Main
// thread only.

#include <vector>

#include "body/bones/bone_action.h"
#include "body/bones/scalable_bone.h"

class ScalableBonesManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> root;
  bool bindAllPositions = true;
  bool bindAllRotations = true;
  bool preBindAllPostions = true;
  bool preBindAllRotations = true;
  bool initialized = false;  // root is already set
  bool multiThreadedMode = true;
  bool preMultiThreadedMode = true;
  engine::Ref<engine::SceneObject> rootCopy;  // not read at run time
  BoneAction beforeUpdateBone{&ScalableBone::BeforeUpdateBone};
  BoneAction onUpdateBone{&ScalableBone::OnUpdateBone};
  BoneAction afterUpdateBone{&ScalableBone::AfterUpdateBone};
  BoneAction updateAll{&ScalableBone::UpdateAll};
  std::vector<std::vector<engine::Ref<ScalableBone>>> scalableBoneDepthLists;  // index = depth
  bool isDirty = false;

  // Sets the current mode up again from the bones under root.
  void Ready();
  void RefreshJobData();
  void RefreshBonesDelegate();
  void SetScalableBoneActive(bool enabled);
  void OnDestroyScalableBone(ScalableBone& bone);
  // Copies of the depth lists.
  std::vector<std::vector<engine::Ref<ScalableBone>>> ScalaboneBoneDepthLists() const {
    return scalableBoneDepthLists;
  }
  // The bind switches copied into every bone when they changed since the last call (what an
  // editor would do on an edit).
  void ApplyBindSwitches();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnLateFrame() override;

 private:
  template <class F>
  void ForEachBone(F&& f) const;
  void RebuildDepthLists();
  void RegisterBones();
  void UnregisterBones();
  void ClearActions();
  bool Live() const { return Enabled() && Owner().ActiveInHierarchy(); }
};
