// The body under the clothes, the face and the skin.
#include <unordered_set>

#include "character/character.h"
#include "character/item_event_rs.h"
#include "character/items/base_item.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace {

// A kind whose list is empty counts as not worn; the presence of its key proves nothing.
bool AnyWorn(const DictionaryLite<ItemType, std::vector<engine::Ref<BaseItem>>>& worn,
             std::initializer_list<ItemType> kinds) {
  for (const auto& e : worn.dicts)
    for (ItemType k : kinds)
      if (e && e->Key == k && !e->Value.empty()) return true;
  return false;
}

// A copy of `from` without the triangles in `hidden` (numbered over the whole index list).
std::shared_ptr<engine::Mesh> WithoutTriangles(const engine::Mesh& from, const std::unordered_set<int>& hidden) {
  // Every vertex is copied, including those no remaining triangle uses, so the kept indices and
  // the bone weights stay valid without renumbering.
  auto mesh = std::make_shared<engine::Mesh>(from.name);
  mesh->positions = from.positions;
  mesh->normals = from.normals;
  mesh->uvs = from.uvs;
  mesh->colors = from.colors;
  mesh->occlusion = from.occlusion;
  mesh->boneIndices = from.boneIndices;
  mesh->boneWeights = from.boneWeights;
  mesh->indices.reserve(from.indices.size());
  for (std::size_t s = 0; s < from.SubmeshCount(); ++s) {
    const engine::Submesh in = from.GetSubmesh(s);
    // Each submesh starts where the output has got to. If the first held 30 indices and two of its
    // triangles are hidden, the second starts at 24. A submesh that loses all its triangles is
    // still recorded with a count of 0, so the later ones keep their numbers.
    engine::Submesh out{static_cast<std::uint32_t>(mesh->indices.size()), 0};
    for (std::uint32_t i = in.firstIndex; i + 2 < in.firstIndex + in.indexCount; i += 3) {
      // The triangle number comes from the position in the source list, not in the submesh:
      // indices 300 to 302 are triangle 100 whichever submesh holds them.
      if (hidden.count(static_cast<int>(i / 3))) continue;
      mesh->indices.insert(mesh->indices.end(), {from.indices[i], from.indices[i + 1], from.indices[i + 2]});
    }
    out.indexCount = static_cast<std::uint32_t>(mesh->indices.size()) - out.firstIndex;
    if (!from.submeshes.empty()) mesh->submeshes.push_back(out);
  }
  mesh->Changed();
  return mesh;
}

void Show(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Reads the worn lists as they stand, so it must run after an item has been added to them or taken
// out.
void Character::BodyMeshCheck() {
  HideTriangles();
  GenderReferences* rig = CurrentGenderReferences();
  if (rig) Show(rig->TopMesh(), !AnyWorn(currentItemEquip, {ItemType::Shirt, ItemType::Dress, ItemType::FullOutfit}));
}

void Character::HideTriangles() {
  GenderReferences* rig = CurrentGenderReferences();
  if (!rig) return;
  // Every call starts from the default pants shown and the rig's whole mesh, so whatever a removed
  // item had hidden comes back without being tracked.
  Show(rig->DefaultPant(), true);
  engine::SkinnedMeshRenderer* body = rig->FullBodySkinnedMesh();
  const std::shared_ptr<engine::Mesh>& whole = rig->FullBodyMesh();
  if (!body || !whole) return;
  std::unordered_set<int> hidden;
  bool hidePants = false;
  for (const auto& e : currentItemEquip.dicts) {
    if (!e || e->Value.empty()) continue;
    // Only the first worn item of a kind hides body triangles or the default pants; further items
    // of that kind add nothing here.
    if (const BaseItem* first = e->Value.front().TryGet()) {
      hidden.insert(first->TrianglesIndex().begin(), first->TrianglesIndex().end());
      hidePants = hidePants || first->HideDefaultPant();
    }
  }
  const bool topWorn = AnyWorn(currentItemEquip, {ItemType::Shirt, ItemType::Dress, ItemType::FullOutfit});
  // A dress or a full outfit covers both halves, so while one is worn neither the pants list nor
  // the shirt list of the rig is hidden.
  if (!AnyWorn(currentItemEquip, {ItemType::Pant, ItemType::Skirt, ItemType::Dress, ItemType::FullOutfit}))
    hidden.insert(rig->PantTrianglesIndex().begin(), rig->PantTrianglesIndex().end());
  if (!topWorn) hidden.insert(rig->ShirtTrianglesIndex().begin(), rig->ShirtTrianglesIndex().end());
  if (hidePants) Show(rig->DefaultPant(), false);
  // The previous copy goes with this assignment: superseded copies are not kept.
  cloneFullBodyMesh = hidden.empty() ? nullptr : WithoutTriangles(*whole, hidden);
  // The rig's own mesh is never edited. It is used directly when nothing is hidden, and otherwise
  // the renderer gets the reduced copy.
  body->mesh = cloneFullBodyMesh ? cloneFullBodyMesh : whole;
}

void Character::EquipEmotion(const std::string& emoName, Callback callback) {
  auto handle = engine::Engine::Get().Assets().LoadAsync<engine::Material>("materials/Emotion/" + emoName);
  handle.OnCompleted(*this, [this, emoName, callback](const engine::AssetHandle<engine::Material>& done) {
    // On a failed load the old face and its score stay, and the callback is not run.
    if (done.Status() != engine::AssetStatus::Succeeded) return;
    engine::MeshRenderer* face = EmotionMesh();
    if (!face) return;
    face->materials = {std::const_pointer_cast<engine::Material>(done.Result())};
    // The score is looked up by the last two characters of the name, so a name ending in 07 is
    // scored as "07"; a shorter name is used whole.
    emoScore_ = ItemEventRS::ItemGetScore(ItemType::Emotion, emoName.size() >= 2 ? emoName.substr(emoName.size() - 2) : emoName);
    if (callback) callback();
  });
}

void Character::SetSkinColor(glm::vec4 color) {
  // While the dirt is on, a colour request is dropped and not remembered, so isShited must be
  // cleared before a call that is meant to take effect.
  if (isShited) return;
  GenderReferences* rig = CurrentGenderReferences();
  if (!rig) return;
  for (const auto& ref : rig->SkinnedMeshRenderers()) {
    engine::MeshRenderer* r = ref.TryGet();
    if (!r) continue;
    // Slot 0 is the base skin and slot 1 the colour layer over it; slots beyond these are left
    // alone.
    if (r->materials.size() < 2) r->materials.resize(2);
    r->materials[0] = rig->BaseMaterial();
    // The colour layer is this renderer's own instance, so that characters differ.
    auto tint = std::make_shared<engine::Material>(rig->ColorMaterial() ? *rig->ColorMaterial() : engine::Material{});
    tint->baseColor = color;
    r->materials[1] = tint;
  }
  _currentColor = color;
  if (engine::ParticleSystem* dirt = shitEffect.TryGet()) dirt->emitting = false;
}
