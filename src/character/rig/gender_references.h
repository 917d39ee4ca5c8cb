#pragma once
// GenderReferences: what a character needs of one of its rigs (one per gender): the animator, where
// each item kind hangs, the body renderer and its unaltered mesh, the cloth colliders, the default
// top and pants, the face renderer, the skin renderers and materials, the bone group, the check
// point, the equip effects, and the body triangles a top and pants cover. The rig builder fills it
// (scenes/props); InitBones() then maps the bones by name. Main thread.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "character/item_types.h"
#include "character/rig/body_cloth_collider.h"
#include "engine/scene/component.h"
#include "foundation/containers/dictionary_lite.h"

namespace engine {
class Animator;
class ClothCollider;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

// The rigs face -z as loaded; under its character a rig is turned about to face the character's
// forward (+z), the way it walks and looks. Whatever resets a rig's placement returns to this.
inline constexpr glm::vec3 kRigRestEuler{0, 180, 0};

class GenderReferences : public engine::Component {
 public:
  engine::Ref<engine::Animator> _anim;
  DictionaryLite<ItemType, engine::Ref<engine::SceneObject>> _itemParent;
  engine::Ref<engine::SkinnedMeshRenderer> fullBodySkinnedMesh;
  std::shared_ptr<engine::Mesh> fullBodyMesh;  // the body's unaltered mesh
  DictionaryLite<BodyClothCollider, engine::Ref<engine::ClothCollider>> _clothColliders;
  std::vector<engine::Ref<engine::ClothCollider>> hairColliders;  // what long hair rests on
  engine::Ref<engine::SceneObject> _topMesh;
  engine::Ref<engine::SceneObject> _defaultPant;
  engine::Ref<engine::MeshRenderer> _emotionMesh;
  engine::Ref<engine::MeshRenderer> _skinMesh;
  std::vector<engine::Ref<engine::MeshRenderer>> _skinnedMeshRenderers;
  engine::Ref<engine::SceneObject> _group;
  engine::Ref<engine::SceneObject> _checkPos;
  DictionaryLite<ItemType, engine::Ref<engine::ParticleSystem>> _particleSystems;
  std::shared_ptr<engine::Material> _baseMaterial, _colorMaterial;
  std::vector<int> _shirtTrianglesIndex, _pantTrianglesIndex;

  engine::Animator* Anim() const;
  const DictionaryLite<ItemType, engine::Ref<engine::SceneObject>>& ItemParent() const { return _itemParent; }
  engine::SkinnedMeshRenderer* FullBodySkinnedMesh() const;
  const std::shared_ptr<engine::Mesh>& FullBodyMesh() const { return fullBodyMesh; }
  const DictionaryLite<BodyClothCollider, engine::Ref<engine::ClothCollider>>& ClothColliders() const { return _clothColliders; }
  engine::SceneObject* TopMesh() const;
  engine::SceneObject* DefaultPant() const;
  engine::MeshRenderer* EmotionMesh() const;
  engine::MeshRenderer* SkinMesh() const;
  const std::vector<engine::Ref<engine::MeshRenderer>>& SkinnedMeshRenderers() const { return _skinnedMeshRenderers; }
  engine::SceneObject* Group() const;
  engine::SceneObject* CheckPos() const;
  const DictionaryLite<ItemType, engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return _particleSystems; }
  const std::shared_ptr<engine::Material>& BaseMaterial() const { return _baseMaterial; }
  const std::shared_ptr<engine::Material>& ColorMaterial() const { return _colorMaterial; }
  const std::vector<int>& ShirtTrianglesIndex() const { return _shirtTrianglesIndex; }
  const std::vector<int>& PantTrianglesIndex() const { return _pantTrianglesIndex; }
  const std::unordered_map<std::string, engine::Ref<engine::SceneObject>>& TargetAvatarBoneMap() const { return _targetAvatarBoneMap; }
  const DictionaryLite<std::string, engine::Ref<engine::SceneObject>>& BaseBones() const { return _baseBones; }

  // Maps every active object under the group (the group included), in hierarchy order, by name:
  // the first of a repeated name wins in BaseBones; a repeat logs "Bone trùng lặp: NAME".
  void InitBones();

 private:
  std::unordered_map<std::string, engine::Ref<engine::SceneObject>> _targetAvatarBoneMap;
  DictionaryLite<std::string, engine::Ref<engine::SceneObject>> _baseBones;
};
