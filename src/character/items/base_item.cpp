/*
 * Dresses an item's renderers in colours and decals and joins its skinned meshes and cloth to a
 * character's rig. A renderer's material list holds one base material per submesh, then the tint
 * layer, then the decal layer; the colour and decal methods work out their slot from that layout.
 * They write through Own, which gives the item its own copy of a material before changing it. The
 * default colour has to be read before the first colour is applied. SetupSkinned moves the meshes
 * onto the rig's bones and then destroys the item's own group.
 */
#include "character/items/base_item.h"

#include <algorithm>

#include "character/items/draft_string.h"
#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/color.h"

namespace {

std::size_t Submeshes(const engine::MeshRenderer& r) { return r.mesh ? r.mesh->SubmeshCount() : 1; }

std::size_t LayeredSubmesh(const engine::MeshRenderer& r) {
  const std::size_t n = Submeshes(r);
  // An index that fits no submesh falls back to the last one: with 3 submeshes, -1 gives 2.
  return r.layeredSubmesh >= 0 && std::size_t(r.layeredSubmesh) < n ? std::size_t(r.layeredSubmesh) : n - 1;
}

// The slot a colour goes to: the tint layer when there is one, else the layered submesh's base.
std::size_t ColorSlotIndex(const engine::MeshRenderer& r) {
  // With 2 submeshes, slots 0 and 1 are base materials and slot 2 is the tint. A list longer than
  // 2 therefore has a tint, and the colour goes there.
  return r.materials.size() > Submeshes(r) ? Submeshes(r) : LayeredSubmesh(r);
}

}  // namespace

std::string BaseItem::itemName() const { return std::string(ItemTypeName(iType)) + iId; }

engine::SkinnedMeshRenderer* BaseItem::skinnedMesh() const {
  return skinnedMeshRenderers.empty() ? nullptr : skinnedMeshRenderers.front().TryGet();
}

engine::Cloth* BaseItem::mCloth() const { return cloth.TryGet(); }

bool BaseItem::isUseCloth() const {
  const engine::Cloth* c = cloth.TryGet();
  return c && c->Enabled();
}

// Built anew for each call, static meshes first; references whose renderer is gone are left out.
std::vector<engine::MeshRenderer*> BaseItem::Renderers() const {
  std::vector<engine::MeshRenderer*> all;
  for (const auto& r : meshRenderers)
    if (engine::MeshRenderer* m = r.TryGet()) all.push_back(m);
  for (const auto& r : skinnedMeshRenderers)
    if (engine::SkinnedMeshRenderer* m = r.TryGet()) all.push_back(m);
  return all;
}

// Returns the material of a slot ready to be changed, lengthening the list if needed. A material
// not yet in owned_ is copied first, since others may share it and would change along; an empty
// slot gets a default one.
engine::Material& BaseItem::Own(engine::MeshRenderer& r, std::size_t slot) {
  if (r.materials.size() <= slot) r.materials.resize(slot + 1);
  std::shared_ptr<engine::Material>& m = r.materials[slot];
  if (!m || std::find(owned_.begin(), owned_.end(), m.get()) == owned_.end()) {
    m = m ? std::make_shared<engine::Material>(*m) : std::make_shared<engine::Material>();
    owned_.push_back(m.get());
  }
  return *m;
}

// Layer 0 is the tint, 1 the decal; a missing tint under a new decal is made clear (alpha 0).
engine::Material& BaseItem::OwnLayer(engine::MeshRenderer& r, std::size_t layer) {
  const std::size_t base = Submeshes(r);
  if (r.materials.size() < base) r.materials.resize(base);
  // Without this step a decal on an item with no tint would land in the tint's place. The new tint
  // also becomes the slot that later colours go to.
  for (std::size_t l = 0; l < layer; ++l)
    if (r.materials.size() <= base + l) Own(r, base + l).baseColor = glm::vec4(1, 1, 1, 0);
  return Own(r, base + layer);
}

// With own false it only looks: nothing is copied or created, and the result may be null.
engine::Material* BaseItem::ColorSlot(engine::MeshRenderer& r, bool own) {
  const std::size_t slot = ColorSlotIndex(r);
  if (own) return &Own(r, slot);
  return slot < r.materials.size() ? r.materials[slot].get() : nullptr;
}

// Remembers the colour the item came with, once only, because after SetColor the slot holds the
// applied colour. The first renderer speaks for the whole item; skinned ones are asked only when
// there are no static ones.
void BaseItem::TakeDefaultColor() {
  if (defaultTaken_) return;
  defaultTaken_ = true;
  engine::MeshRenderer* first = nullptr;
  if (!meshRenderers.empty()) first = meshRenderers.front().TryGet();
  else if (!skinnedMeshRenderers.empty()) first = skinnedMeshRenderers.front().TryGet();
  if (!first) return;
  if (const engine::Material* m = ColorSlot(*first, false)) defaultColor_ = m->baseColor;
  else defaultColor_ = engine::Material{}.baseColor;
}

engine::Routine BaseItem::OnFirstFrame() {
  TakeDefaultColor();
  return {};
}

void BaseItem::SetColor(glm::vec4 color, int colorIndex) {
  TakeDefaultColor();
  colorIndex_ = colorIndex;
  // Index 0 brings back the default colour, alpha included, and ignores the colour passed in.
  // Other indices force alpha to 1, so (0.2, 0.4, 0.6, 0.5) is applied as (0.2, 0.4, 0.6, 1).
  const glm::vec4 applied = colorIndex == 0 ? defaultColor_ : glm::vec4(glm::vec3(color), 1);
  lasColor_ = applied;
  for (engine::MeshRenderer* r : Renderers()) ColorSlot(*r, true)->baseColor = applied;
}

glm::vec4 BaseItem::RandomPaletteColor() {
  const auto& palette = DraftString::hexItemColor;
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(palette.size()));
  // A palette text that does not parse gives white.
  return engine::ParseHexColor(palette[std::size_t(pick)]).value_or(glm::vec4(1));
}

// Passes index 1, since 0 would restore the default instead of the picked colour.
void BaseItem::RandomColor() { SetColor(RandomPaletteColor(), 1); }

void BaseItem::SetDecal(std::shared_ptr<engine::Texture> texture, bool useDecal) {
  for (engine::MeshRenderer* r : Renderers()) {
    engine::Material& decal = OwnLayer(*r, 1);
    decal.baseTexture = texture;
    // Switching the decal off keeps its layer and texture and only makes it clear.
    decal.baseColor = glm::vec4(1, 1, 1, useDecal ? 1 : 0);
  }
}

void BaseItem::AddClothColliders(const DictionaryLite<BodyClothCollider, engine::Ref<engine::ClothCollider>>& rigColliders) {
  engine::Cloth* c = cloth.TryGet();
  if (!c) return;
  for (BodyClothCollider slot : bodyClothColliders) {
    engine::ClothCollider* collider = rigColliders.GetValueByKey(slot).TryGet();
    if (!collider) continue;
    const auto first = std::find(bodyClothColliders.begin(), bodyClothColliders.end(), slot);
    // A collider's index in the cloth is the position of its slot in bodyClothColliders, so gaps
    // stay open: if the rig lacks the second of three, indices 0 and 2 are set. A slot listed
    // twice resolves to its first position both times.
    c->SetCollider(std::size_t(first - bodyClothColliders.begin()), *collider);
  }
}

// Bones are matched by name: one the rig also has is replaced by the rig's bone, and the rest are
// moved over to the rig with their children.
void BaseItem::SetupSkinned(engine::SceneObject* rootBone, const DictionaryLite<std::string, engine::Ref<engine::SceneObject>>& bones) {
  engine::SceneObject* own = group.TryGet();
  if (!own) return;
  auto rigBone = [&](const std::string& name) { return bones.GetValueByKey(name).TryGet(); };
  auto inOwn = [&](const engine::SceneObject* o) {
    for (; o; o = o->Parent())
      if (o == own) return true;
    return false;
  };
  for (const auto& ref : skinnedMeshRenderers) {
    engine::SkinnedMeshRenderer* skin = ref.TryGet();
    if (!skin) continue;
    for (engine::Ref<engine::SceneObject>& slot : skin->bones) {
      engine::SceneObject* bone = slot.TryGet();
      if (!bone) continue;
      if (engine::SceneObject* mapped = rigBone(bone->Name())) {
        slot = engine::Ref<engine::SceneObject>(*mapped);
        continue;
      }
      if (bone == own || !inOwn(bone)) continue;  // moved already, with an ancestor
      // The topmost of its ancestors the rig lacks moves under the rig's bone for the nearest
      // one the rig has, keeping its local placement.
      engine::SceneObject* top = bone;
      engine::SceneObject* above = bone->Parent();
      // The bone is known to lie under own, so the walk up ends there at the latest. Take own >
      // Spine > Strap > Buckle with only Spine in the rig: from Buckle, top becomes Strap and
      // above stops at Spine, so Strap moves and carries Buckle along.
      while (above != own && !rigBone(above->Name())) {
        top = above;
        above = above->Parent();
      }
      // If the rig has none of the ancestors, the branch goes under rootBone, or beside the group
      // when no root bone is given.
      engine::SceneObject* to = above != own ? rigBone(above->Name()) : rootBone ? rootBone : own->Parent();
      top->SetParent(to, false);
    }
  }
  // Comes last, as the walks above need the group as their end and the bones to keep must have
  // left it. With the reference cleared, a second call returns at the top.
  group.Reset();
  engine::Destroy(*own);
}
