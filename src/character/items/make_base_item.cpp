// A BaseItem from the description the model baker leaves on an item's root node.
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "character/items/base_item.h"
#include "engine/cloth/cloth.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/node_extras.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::SceneObject;
using Json = nlohmann::json;

// The member `key` (`fallback` when absent), naming the key when it has the wrong type.
template <class T>
T Member(const Json& item, const char* key, T fallback) {
  // Only an absent key takes the fallback: a key that is present but holds null still goes to get,
  // which throws for a string, number, flag or list.
  const auto it = item.find(key);
  if (it == item.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(fmt::format("\"{}\": {}", key, e.what()));
  }
}

// The presence check runs first, so the T{} passed on to Member never stands in for a missing
// value.
template <class T>
T Required(const Json& item, const char* key) {
  if (!item.contains(key)) throw std::runtime_error(fmt::format("no \"{}\"", key));
  return Member<T>(item, key, T{});
}

// Turns the lookup's empty result into an exception, which MakeBaseItem rethrows with the
// instance's name in front.
ItemType KindNamed(const std::string& name) {
  if (const auto kind = ItemTypeNamed(name)) return *kind;
  throw std::runtime_error(fmt::format("no item kind \"{}\"", name));
}

BodyClothCollider SlotNamed(const std::string& name) {
  if (const auto slot = BodyClothColliderNamed(name)) return *slot;
  throw std::runtime_error(fmt::format("no cloth collider slot \"{}\"", name));
}

SceneObject& Needed(SceneObject& under, const std::string& name, const char* what) {
  if (SceneObject* o = under.FindNamed(name)) return *o;
  throw std::runtime_error(fmt::format("no {} \"{}\" in the model", what, name));
}

// Each call makes a new material, so tinting one renderer leaves the model's shared material and
// the other renderers' tints alone. An empty name, a null model or a name the model lacks falls
// through to the clear layer.
std::shared_ptr<engine::Material> Tint(const Json& item, const engine::Model* model, const engine::MeshRenderer& r, int main) {
  const std::string name = Member(item, "tint", std::string());
  if (model && !name.empty())
    for (const auto& m : model->materials)
      if (m && m->name == name) return std::make_shared<engine::Material>(*m);
  auto tint = std::make_shared<engine::Material>();
  tint->name = name;
  // Relies on Apply having padded the list first; a padded slot is null, and the layer is then
  // white.
  const auto& base = std::size_t(main) < r.materials.size() ? r.materials[std::size_t(main)] : nullptr;
  // Alpha 0 keeps the layer invisible until a colour is applied. A textured base gives white,
  // since its colour is in the picture rather than in baseColor; an untextured base of (0.2, 0.4,
  // 0.6) gives (0.2, 0.4, 0.6, 0).
  tint->baseColor = glm::vec4(base && !base->baseTexture ? glm::vec3(base->baseColor) : glm::vec3(1), 0);
  return tint;
}

// What the description says, read and checked before anything changes.
struct Description {
  // These defaults are placeholders for the kind and id, which Read always overwrites or throws;
  // the other members keep theirs when the description is silent.
  ItemType kind = ItemType::Glasses;
  std::string id;
  std::vector<int> triangles;
  bool hideDefaultPant = false, useSmallStep = false;
  std::vector<BodyClothCollider> slots;
  SceneObject* group = nullptr;
  int main = 0;
  std::vector<std::vector<engine::Ref<SceneObject>>> chains;
  bool ring = false;
};

// Looks things up and throws but changes nothing on the instance, so a bad description leaves the
// model without a half-built component. Node names are searched from the described root, not from
// the instance above it.
Description Read(SceneObject& root, const Json& item, const std::vector<engine::MeshRenderer*>& renderers) {
  Description d;
  if (!item.is_object()) throw std::runtime_error("not an object");
  d.kind = KindNamed(Required<std::string>(item, "kind"));
  d.id = Required<std::string>(item, "id");
  d.triangles = Member(item, "trianglesIndex", std::vector<int>{});
  d.hideDefaultPant = Member(item, "hideDefaultPant", false);
  d.useSmallStep = Member(item, "useSmallStep", false);
  for (const auto& slot : Member(item, "cloth", std::vector<std::string>{})) d.slots.push_back(SlotNamed(slot));
  // The group is demanded only of a skinned item; on a rigid one a "group" entry is ignored and
  // the pointer stays null, which is how isSkinnedItem later tells the two apart.
  if (Member(item, "skinned", false)) d.group = &Needed(root, Required<std::string>(item, "group"), "skeleton");
  d.main = Member(item, "mainPiece", 0);
  for (const engine::MeshRenderer* r : renderers) {
    // A renderer with no mesh counts as one submesh, so it accepts only main piece 0. The same
    // index must fit every renderer of the item: main piece 1 passes for a mesh of 2 submeshes and
    // throws if another has just 1.
    const std::size_t submeshes = r->mesh ? r->mesh->SubmeshCount() : 1;
    if (d.main < 0 || std::size_t(d.main) >= submeshes)
      throw std::runtime_error(fmt::format("main piece {} of a mesh of {} submeshes", d.main, submeshes));
  }
  d.ring = Member(item, "clothRing", false);
  for (const auto& names : Member(item, "clothChains", std::vector<std::vector<std::string>>{})) {
    d.chains.emplace_back();
    // Each name is resolved to a node here, so a misspelt cloth bone fails before the component is
    // added. The order of the names within a chain is kept.
    for (const std::string& name : names) d.chains.back().emplace_back(Needed(root, name, "cloth bone"));
  }
  return d;
}

void Apply(BaseItem& b, Description d, SceneObject& instance, const Json& item, const engine::Model* model,
           const std::vector<engine::MeshRenderer*>& renderers) {
  b.iType = d.kind;
  b.iId = std::move(d.id);
  b.trianglesIndex = std::move(d.triangles);
  b.hideDefaultPant = d.hideDefaultPant;
  b.useSmallStep = d.useSmallStep;
  b.bodyClothColliders = std::move(d.slots);
  if (d.group) b.group = *d.group;
  for (engine::MeshRenderer* r : renderers) {
    // The cast is unchecked and rests on Skinned() being true only for a SkinnedMeshRenderer.
    if (r->Skinned()) b.skinnedMeshRenderers.emplace_back(static_cast<engine::SkinnedMeshRenderer*>(r));
    else b.meshRenderers.emplace_back(r);
    const std::size_t submeshes = r->mesh ? r->mesh->SubmeshCount() : 1;
    r->layeredSubmesh = d.main;
    // Layers start right after the submesh materials, so a short list is filled with nulls first.
    // With 2 submeshes and 1 material the list grows to 2, and the tint then lands at index 2, the
    // first layer slot.
    if (r->materials.size() < submeshes) r->materials.resize(submeshes);
    // A list already longer than the submesh count has a layer in that slot, and it is kept
    // instead of being pushed behind a second tint.
    if (r->materials.size() == submeshes) r->materials.push_back(Tint(item, model, *r, d.main));
  }
  // Without chains there is no cloth component and b.cloth stays empty, even when the description
  // lists collider slots.
  if (d.chains.empty()) return;
  auto& cloth = instance.AddComponent<engine::Cloth>();
  cloth.chains = std::move(d.chains);
  cloth.ring = d.ring;
  b.cloth = cloth;
}

}  // namespace

// The work is in two phases, Read then Apply, with the component added between them, so every
// description error surfaces before the instance is touched.
BaseItem* MakeBaseItem(SceneObject& instance, const engine::Model* model) {
  SceneObject* root = engine::FindWithExtras(instance, "item");
  if (!root) return nullptr;
  // The dereference relies on the search above having found root by this same key.
  const Json& item = *engine::ExtrasOf(*root, "item");
  std::vector<engine::MeshRenderer*> renderers;
  instance.GetComponentsInChildren(renderers, true);
  Description d;
  try {
    d = Read(*root, item, renderers);
  } catch (const std::exception& e) {
    // Wraps whatever Read threw, JSON errors included, into one exception type that says which
    // instance was at fault.
    throw std::runtime_error(fmt::format("{}: the item description: {}", instance.Name(), e.what()));
  }
  BaseItem& b = instance.AddComponent<BaseItem>();
  Apply(b, std::move(d), instance, item, model, renderers);
  return &b;
}
