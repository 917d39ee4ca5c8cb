/*
 * Turns a table of part names and bone names into ModifyPath components, then points the rig
 * tables and the leg offset at them. CreateBodyPaths has to run first, because the other two
 * functions take its list. BindLegPaths recognises the leg paths purely by the object names
 * CreateBodyPaths gave them, so the naming there and the four strings here must change together.
 */
#include "body/modify/body_paths.h"

#include <stdexcept>

namespace {
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
std::string SideOf(const std::string& bone) {
  if (EndsWith(bone, "_L")) return "_L";
  if (EndsWith(bone, "_R")) return "_R";
  return "";
}
}  // namespace

std::vector<BodyPath> CreateBodyPaths(engine::SceneObject& owner, const BodyPartBones& parts) {
  // Every name is checked before the first object is created, so a bad one throws with the scene
  // untouched.
  for (const auto& [part, bones] : parts)
    if (auto type = ModifyPathTypeNamed(part); !type || *type == ModifyPathType::None)
      throw std::invalid_argument("no such body part: " + part);
  std::vector<BodyPath> out;
  for (std::size_t t = 1; t < kModifyPathTypeNames.size(); ++t) {  // in part order
    const std::string part(kModifyPathTypeNames[t]);
    auto it = parts.find(part);
    if (it == parts.end()) continue;
    std::map<std::string, std::vector<std::string>> bySide;  // "" , "_L", "_R"
    // Arm with UpperArm_L and UpperArm_R gives two groups, hence objects Arm_L and Arm_R; a part
    // with an empty bone list gets no path.
    for (const std::string& bone : it->second) bySide[SideOf(bone)].push_back(bone);
    for (const auto& [side, bones] : bySide) {
      auto& o = owner.GetWorld().CreateObject(part + side, &owner);
      out.push_back({static_cast<ModifyPathType>(t), &o.AddComponent<ModifyPath>(), bones});
    }
  }
  return out;
}

void FillRigTables(GenderModifyPathReferences& rig, const std::vector<BodyPath>& paths,
                   const engine::SceneObject& bones, const BodyRigRanges& ranges) {
  rig._modifyPathTypes.Clear();
  rig._modifyPaths.Clear();
  for (const BodyPath& p : paths) {
    // The list is read, extended and written back, so a sided part ends up with its _L path before
    // its _R path.
    auto list = rig._modifyPathTypes.GetValueByKey(p.type);
    list.push_back(p.path);
    rig._modifyPathTypes.SetValueByKey(p.type, std::move(list), true);
    GenderModifyPathReferences::Bones found;
    // Names form the outer loop so that the bones follow the order of p.bones; only direct
    // children are searched.
    for (const std::string& name : p.bones)
      for (engine::SceneObject* child : bones.Children())
        if (child->Name() == name) found.emplace_back(child);
    rig._modifyPaths.SetValueByKey(p.path, std::move(found), true);
  }
  ApplyRanges(rig, ranges);
}

void BindLegPaths(ModifyOffset& offset, const std::vector<BodyPath>& paths) {
  for (const BodyPath& p : paths) {
    const std::string& name = p.path->Owner().Name();
    if (name == "Thigh_L") offset._leftThigh = p.path;
    if (name == "Thigh_R") offset._rightThigh = p.path;
    if (name == "Calf_L") offset._leftCalf = p.path;
    if (name == "Calf_R") offset._rightCalf = p.path;
  }
}
