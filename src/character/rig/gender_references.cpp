/*
 * Resolves the rig's weak references for callers, who get null for one that is unset, and builds
 * the two bone maps by a walk down the skeleton. InitBones needs _group to be filled first;
 * without it both maps stay as they are.
 */
#include "character/rig/gender_references.h"

#include "engine/animation/skeletal/animator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

engine::Animator* GenderReferences::Anim() const { return _anim.TryGet(); }
engine::SkinnedMeshRenderer* GenderReferences::FullBodySkinnedMesh() const { return fullBodySkinnedMesh.TryGet(); }
engine::SceneObject* GenderReferences::TopMesh() const { return _topMesh.TryGet(); }
engine::SceneObject* GenderReferences::DefaultPant() const { return _defaultPant.TryGet(); }
engine::MeshRenderer* GenderReferences::EmotionMesh() const { return _emotionMesh.TryGet(); }
engine::MeshRenderer* GenderReferences::SkinMesh() const { return _skinMesh.TryGet(); }
engine::SceneObject* GenderReferences::Group() const { return _group.TryGet(); }
engine::SceneObject* GenderReferences::CheckPos() const { return _checkPos.TryGet(); }

void GenderReferences::InitBones() {
  engine::SceneObject* group = _group.TryGet();
  if (!group) return;
  // The lambda takes itself as a parameter because a lambda held in an auto variable can't name
  // itself in its own body.
  auto visit = [&](auto& self, engine::SceneObject& o) -> void {
    // An inactive object drops its whole subtree, so active bones below it are not mapped either.
    if (!o.ActiveSelf()) return;
    _baseBones.Add(o.Name(), engine::Ref<engine::SceneObject>(o));
    // The maps are not cleared beforehand, so calling InitBones twice reports every bone as a
    // repeat.
    if (_targetAvatarBoneMap.count(o.Name()))
      engine::log::Warn("Bone trùng lặp: {}", o.Name());
    else
      _targetAvatarBoneMap.emplace(o.Name(), engine::Ref<engine::SceneObject>(o));
    for (engine::SceneObject* child : o.Children()) self(self, *child);
  };
  visit(visit, *group);
}
