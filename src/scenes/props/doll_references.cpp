/*
 * Turns the rig description stored in a model's node extras into a filled GenderReferences on the
 * doll. Node names from the description are looked up under the doll, and the objects or
 * components found there are stored. A name with no object throws, while an unknown kind or a node
 * without the wanted component is passed over.
 */
#include "scenes/props/doll_references.h"

#include <stdexcept>

#include "engine/animation/skeletal/animator.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/node_extras.h"
#include "engine/scene/scene_object.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Gives null when no material has the name, and the caller stores that null rather than throwing.
std::shared_ptr<engine::Material> MaterialNamed(const engine::Model& model, const std::string& name) {
  for (const auto& m : model.materials)
    if (m && m->name == name) return m;
  return nullptr;
}

}  // namespace

GenderReferences& AddGenderReferences(DollRig& rig, const engine::Model& model) {
  SceneObject& doll = *rig.object;
  SceneObject* described = engine::FindWithExtras(doll, "rig");
  if (!described) throw std::runtime_error(model.name + ": the rig model holds no rig description");
  // Keys read below with at() are required and throw when absent; those read with value() are
  // optional and fall back to an empty list.
  const nlohmann::json& table = *engine::ExtrasOf(*described, "rig");
  // Searches only under this doll, so nodes of the same name in the character's other dolls are
  // not picked up.
  auto object = [&](const std::string& name) -> SceneObject& {
    SceneObject* found = doll.FindNamed(name);
    if (!found) throw std::runtime_error(model.name + ": the rig names " + name + ", which it does not have");
    return *found;
  };
  auto& refs = doll.AddComponent<GenderReferences>();
  refs._anim = *rig.animator;
  // A kind that ItemTypeNamed does not know is skipped before its node is looked up, so that node
  // need not exist.
  for (const auto& [kind, node] : table.at("itemParents").items())
    if (const auto type = ItemTypeNamed(kind)) refs._itemParent.Add(*type, object(node.get<std::string>()));
  SceneObject& body = object(table.at("body").get<std::string>());
  if (auto* skinned = body.GetComponent<engine::SkinnedMeshRenderer>()) {
    refs.fullBodySkinnedMesh = *skinned;
    refs.fullBodyMesh = skinned->mesh;
    refs._skinMesh = *skinned;
  }
  if (const nlohmann::json* lists = engine::ExtrasOf(body)) {
    refs._shirtTrianglesIndex = lists->value("shirtTriangles", std::vector<int>{});
    refs._pantTrianglesIndex = lists->value("pantTriangles", std::vector<int>{});
  }
  for (const auto& name : table.at("skinMeshes"))
    if (auto* r = object(name.get<std::string>()).GetComponent<engine::MeshRenderer>()) refs._skinnedMeshRenderers.emplace_back(*r);
  // Gives null for a node without a collider shape. An existing collider is reused, so a node
  // listed for both cloth and hair gets one collider, not two.
  auto colliderOn = [&](const std::string& node) -> engine::ClothCollider* {
    SceneObject& point = object(node);
    const nlohmann::json* shape = engine::ExtrasOf(point, "collider");
    if (!shape) return nullptr;
    engine::ClothCollider* collider = point.GetComponent<engine::ClothCollider>();
    return collider ? collider : &engine::AddClothCollider(point, *shape);
  };
  // The collider is made before the slot name is checked, so an unknown slot still leaves its
  // collider on the node but adds no entry here.
  for (const auto& [slot, node] : table.at("clothColliders").items())
    if (engine::ClothCollider* collider = colliderOn(node.get<std::string>()))
      if (const auto named = BodyClothColliderNamed(slot)) refs._clothColliders.Add(*named, *collider);
  for (const auto& node : table.value("hairColliders", nlohmann::json::array()))
    if (engine::ClothCollider* collider = colliderOn(node.get<std::string>())) refs.hairColliders.emplace_back(*collider);
  refs._topMesh = object(table.at("topMesh").get<std::string>());
  refs._defaultPant = object(table.at("defaultPant").get<std::string>());
  if (auto* face = object(table.at("emotionMesh").get<std::string>()).GetComponent<engine::MeshRenderer>()) refs._emotionMesh = *face;
  refs._group = *rig.flat.root;
  refs._checkPos = object(table.at("checkPos").get<std::string>());
  refs._baseMaterial = MaterialNamed(model, table.at("baseMaterial").get<std::string>());
  refs._colorMaterial = MaterialNamed(model, table.at("colorMaterial").get<std::string>());
  return refs;
}

}  // namespace scenes
