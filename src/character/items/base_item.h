#pragma once
// BaseItem: the component on every worn item's model instance. It knows the item's kind and id,
// its renderers, whether it is skinned to the body's bones (then `group` is its own skeleton) or
// hangs on a bone, its cloth, the body triangles it covers, and its colours: the model's own
// default colour and the colour last chosen for it. Main thread.
//
// Colours and decals are material layers (engine/render/material.h): the colour slot of a
// renderer is its first layer slot (the tint) when it has one, else the base material of the
// submesh its layers lie over; the decal slot is its second layer slot, made on first use. The
// item writes only material instances of its own: a shared material is copied before its first
// write, so other instances of the same model keep their look.
//
// The default colour is read from the first mesh renderer's colour slot (the first skinned one
// when the item has no rigid renderer) at the item's first frame, or at the first colour write
// when that comes sooner: a colour chosen before the first frame is never taken for the default.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "character/item_types.h"
#include "character/rig/body_cloth_collider.h"
#include "engine/scene/component.h"
#include "foundation/containers/dictionary_lite.h"

namespace engine {
class Cloth;
class ClothCollider;
class Material;
class MeshRenderer;
struct Model;
class SceneObject;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

class BaseItem : public engine::Component {
 public:
  ItemType iType = ItemType::Glasses;
  std::string iId;  // the two-character item id
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;  // rigid ones
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  engine::Ref<engine::SceneObject> group;  // the item's own skeleton; only on skinned items
  engine::Ref<engine::Cloth> cloth;
  std::vector<BodyClothCollider> bodyClothColliders;  // in the order of the cloth's collider list
  std::vector<int> trianglesIndex;                    // body triangles this item covers
  bool useSmallStep = false;                          // the wearer walks with small steps
  bool hideDefaultPant = false;  // the default pants hide while this is the first of its kind

  ItemType itemType() const { return iType; }
  const std::string& itemId() const { return iId; }
  std::string itemName() const;  // Shirt05
  engine::SkinnedMeshRenderer* skinnedMesh() const;  // the first skinned renderer, or null
  bool isSkinnedItem() const { return group.TryGet() != nullptr; }
  bool isUseCloth() const;  // a cloth is present and enabled
  engine::Cloth* mCloth() const;
  int GetScore() const { return score_; }
  void SetScore(int score) { score_ = score; }
  const std::vector<int>& TrianglesIndex() const { return trianglesIndex; }
  void SetTrianglesIndex(std::vector<int> triangles) { trianglesIndex = std::move(triangles); }
  bool HideDefaultPant() const { return hideDefaultPant; }

  // Index 0 applies the default colour with its own alpha; any other index applies `color` with
  // alpha 1. Either way the applied colour becomes the last colour.
  void SetColor(glm::vec4 color, int colorIndex);
  glm::vec4 GetLastColor() const { return lasColor_; }
  int GetLastColorIndex() const { return colorIndex_; }
  void ResetColor() { SetColor(glm::vec4(1, 1, 1, 0), 0); }
  // A colour of the item palette (draft_string.h) drawn from the engine's random source, index 1.
  void RandomColor();
  // The draw RandomColor makes, for a caller that applies it later.
  static glm::vec4 RandomPaletteColor();
  // The decal layer shows `texture` (a shirt's print) when `useDecal` is set, and is fully
  // transparent otherwise (its texture stays).
  void SetDecal(std::shared_ptr<engine::Texture> texture, bool useDecal);

  // Puts the rig's collider of each of this item's body slots into the cloth's collider list, at
  // the slot's first position in `bodyClothColliders` (appended when the list is shorter). A slot
  // the rig lacks puts nothing there. Nothing without a cloth.
  void AddClothColliders(const DictionaryLite<BodyClothCollider, engine::Ref<engine::ClothCollider>>& rigColliders);
  // Binds the skinned renderers to the rig's bones by name (`bones`, the rig's name map), then
  // destroys the item's own skeleton. A bone the rig lacks (a skirt's chain bone) is kept: it
  // moves, with its children, under the rig bone of its nearest ancestor that the rig has (under
  // `rootBone` when none; under the item's own root when that is null too), in the same place
  // relative to it, so that every vertex stays on the bone it was weighted to. Nothing on an item
  // that is not skinned (no `group`).
  void SetupSkinned(engine::SceneObject* rootBone, const DictionaryLite<std::string, engine::Ref<engine::SceneObject>>& bones);

  engine::Routine OnFirstFrame() override;

 private:
  void TakeDefaultColor();
  engine::Material* ColorSlot(engine::MeshRenderer& renderer, bool own);
  engine::Material& OwnLayer(engine::MeshRenderer& renderer, std::size_t layer);
  engine::Material& Own(engine::MeshRenderer& renderer, std::size_t slot);
  std::vector<engine::MeshRenderer*> Renderers() const;  // rigid ones, then skinned ones

  int score_ = 0;
  glm::vec4 defaultColor_{1, 1, 1, 0}, lasColor_{1, 1, 1, 0};
  int colorIndex_ = 0;
  bool defaultTaken_ = false;
  std::vector<const engine::Material*> owned_;  // material instances this item made for itself
};

// Builds the BaseItem of an instantiated item model (engine::InstantiateModel) from the item
// description its baker wrote into the node extras ("item": kind, id, skinned, group, cloth
// slots, cloth chains and whether they form a ring, triangles, flags, main piece, tint):
// renderers, skeleton, cloth (its
// automatic build left on), triangle list and flags, and on each renderer a tint layer over the
// main piece. The tint is a copy of the model's material the description names when `model` is
// given and has it; otherwise a clear layer of the main piece's colour. The component goes on
// `instance`. Null when no node at or below `instance` describes an item; throws
// std::runtime_error naming the model for a description it cannot read (an unknown kind or slot,
// a node it names that is not there).
BaseItem* MakeBaseItem(engine::SceneObject& instance, const engine::Model* model = nullptr);
