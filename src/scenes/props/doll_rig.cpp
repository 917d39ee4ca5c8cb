/*
 * Turns the nested skeleton of a model into a doll with flat bones, driven by a bone table read
 * from JSON. ReadSkeletonTable fills the table part of a DollParts. BuildDoll then instances the
 * model, measures the nested bones, builds the flat rig from those measurements and moves
 * attachments and skins across. Only after that are the nested bones renamed and destroyed, and
 * the animator, body paths and leg offset added. The map of nested bones by name, filled while
 * measuring, carries the old skeleton through these steps.
 */
#include "scenes/props/doll_rig.h"

#include <functional>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "body/modify/body_ranges.h"
#include "body/modify/gender_modify_path_references.h"
#include "body/modify/modify_offset.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/animation/skeletal/pose/skeleton_sources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Every bone of the table as the model has it, placed relative to `doll`.
std::vector<FlatBone> BoneSpecs(SceneObject& doll, SceneObject& instance, const DollParts& parts,
                                    std::map<std::string, SceneObject*>& nested) {
  // Positions go through the doll's whole inverse matrix, while rotations need only its inverse
  // turn, so the specs do not depend on where the doll stands in the world.
  const glm::mat4 toDoll = doll.GetTransform().WorldToLocal();
  const glm::quat dollTurn = glm::inverse(doll.GetTransform().Rotation());
  std::vector<FlatBone> descs;
  for (std::size_t i = 0; i < parts.bones.size(); ++i) {
    SceneObject* node = instance.FindNamed(parts.bones[i]);
    if (!node) throw std::runtime_error("the doll model has no bone " + parts.bones[i]);
    nested[parts.bones[i]] = node;
    const glm::vec3 at = glm::vec3(toDoll * glm::vec4(node->GetTransform().Position(), 1));
    descs.push_back({parts.bones[i], parts.parents[i], at, dollTurn * node->GetTransform().Rotation()});
  }
  return descs;
}

// Moves what hangs on the nested bones (attachment, collider and check points) onto the flat
// bone of the same name, keeping where it is, and points the skinned meshes at the flat bones.
void MoveOntoFlatBones(const std::map<std::string, SceneObject*>& nested, const FlatRig& flat, SceneObject& instance) {
  std::map<std::string, SceneObject*> flatByName;
  for (SceneObject* bone : flat.bones) flatByName[bone->Name()] = bone;
  for (const auto& [name, node] : nested) {
    // Held in a list of its own, because SetParent takes children away from the node while the
    // loop runs. A child named in the table is itself a bone and stays; anything else moves.
    const std::vector<SceneObject*> children = node->Children();
    for (SceneObject* child : children)
      if (!nested.count(child->Name())) child->SetParent(flatByName.at(name), true);
  }
  std::vector<engine::SkinnedMeshRenderer*> skins;
  instance.GetComponentsInChildren(skins, true);
  // A bone slot that is empty, or whose name is not in the table, keeps what it has.
  for (engine::SkinnedMeshRenderer* skin : skins)
    for (engine::Ref<SceneObject>& bone : skin->bones)
      if (SceneObject* b = bone.TryGet(); b && flatByName.count(b->Name())) bone = flatByName.at(b->Name());
}

}  // namespace

void ReadSkeletonTable(const std::string& text, const std::string& file, DollParts& parts) {
  try {
    // Parsed before the lists are cleared, so malformed text leaves `parts` as it was. A missing
    // key or wrong type found later leaves the lists cleared or partly filled.
    const auto table = nlohmann::json::parse(text);
    parts.bones.clear();
    parts.parents.clear();
    for (const auto& bone : table.at("bones")) {
      parts.bones.push_back(bone.at("name").get<std::string>());
      parts.parents.push_back(bone.at("parent").get<std::string>());
    }
    parts.bodyParts = table.at("bodyParts").get<BodyPartBones>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
}

DollRig BuildDoll(SceneObject& parent, std::string name, GenderType gender, const DollParts& parts) {
  DollRig rig;
  SceneObject& doll = engine::CreateObject(std::move(name), &parent);
  rig.object = &doll;
  SceneObject& instance = engine::InstantiateModel(*parts.model, &doll);

  std::map<std::string, SceneObject*> nested;
  const std::vector<FlatBone> descs = BoneSpecs(doll, instance, parts, nested);
  rig.flat = BuildFlatRig(doll, descs);
  MoveOntoFlatBones(nested, rig.flat, instance);
  // The nested skeleton has handed everything over; until it goes at the frame's end it must not
  // be mistaken for the flat bones of the same names.
  for (auto& [boneName, node] : nested) node->SetName(boneName + "~nested");
  // Needs at least one bone in the table, the first being the skeleton's top. If that bone hangs
  // under an extra node of the model, the node goes with it; if it sits directly under the
  // instance, only the bone goes, so the instance and its meshes stay.
  if (SceneObject* top = nested.at(parts.bones.front())->Parent(); top && top != &instance) engine::Destroy(*top);
  else engine::Destroy(*nested.at(parts.bones.front()));

  auto& animator = doll.AddComponent<engine::Animator>();
  animator.SetSkeleton(std::make_shared<engine::Skeleton>(engine::SkeletonFromModel(*parts.model, 0)));
  if (parts.overrides) animator.SetController(parts.overrides);
  else if (parts.graph) animator.SetController(parts.graph);
  rig.animator = &animator;

  rig.paths = parts.sharedPaths ? *parts.sharedPaths : CreateBodyPaths(doll, parts.bodyParts);
  rig.references = &doll.AddComponent<GenderModifyPathReferences>();
  rig.offset = parts.sharedOffset ? parts.sharedOffset : &doll.AddComponent<ModifyOffset>();
  // Without ranges for this gender the tables and leg offset are left alone, but the two calls
  // after this block still run.
  if (const BodyRigRanges* ranges = parts.ranges ? parts.ranges->Rig(gender) : nullptr) {
    FillRigTables(*rig.references, rig.paths, *rig.flat.root, *ranges);
    BindLegPaths(*rig.offset, rig.paths);
    ApplyLegOffset(*rig.offset, *ranges);
  }
  rig.references->SetUpModifyPath();
  rig.offset->GetInfo(*rig.references);
  return rig;
}

}  // namespace scenes
