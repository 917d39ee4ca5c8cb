#pragma once
// Setting up a character's body paths from the skeleton's body parts (part name -> bone names):
// one ModifyPath per part and side, each on its own child of `owner` named after the part, with
// "_L" / "_R" for the parts whose bones have sides ("Arm_L" drives UpperArm_L). The paths are the
// character's; each gender rig's table maps them to that rig's bones (FillRigTables), and the
// leg-offset component takes the four leg paths (BindLegPaths). Main thread only.

#include <map>
#include <string>
#include <vector>

#include "body/modify/body_ranges.h"
#include "body/modify/gender_modify_path_references.h"
#include "body/modify/modify_offset.h"

using BodyPartBones = std::map<std::string, std::vector<std::string>>;

struct BodyPath {
  ModifyPathType type = ModifyPathType::None;
  engine::Ref<ModifyPath> path;
  std::vector<std::string> bones;  // bone names
};

// Unknown part names throw std::invalid_argument.
std::vector<BodyPath> CreateBodyPaths(engine::SceneObject& owner, const BodyPartBones& parts);
// Paths per part in part order, each path's bones found by name among the children of `bones`
// (bone names that are missing are left out), and the rig's ranges.
void FillRigTables(GenderModifyPathReferences& rig, const std::vector<BodyPath>& paths,
                   const engine::SceneObject& bones, const BodyRigRanges& ranges);
void BindLegPaths(ModifyOffset& offset, const std::vector<BodyPath>& paths);
