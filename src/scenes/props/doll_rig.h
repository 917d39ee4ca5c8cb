#pragma once
// A doll as the game runs it: the rig model of one gender instanced under `parent`, its bones
// laid out flat under "root" for the scalable-bone system (the skinned meshes, attachment points,
// cloth collider points and check point moved onto the flat bones), an Animator playing the
// doll graph (or a shared override set over it), and the eleven body paths with the rig's ranges
// and the leg offset. Main thread only; build it inside a scene's build (or a BuildScope) so that
// the creation hooks run once the doll is whole.
//
// Throws std::runtime_error naming the model when it lacks a bone of the skeleton table.

#include <memory>
#include <string>
#include <vector>

#include "body/bones/flat_rig.h"
#include "body/modify/body_paths.h"
#include "character/item_types.h"

namespace engine {
class AnimGraph;
class Animator;
class ClipOverrides;
class SceneObject;
class Skeleton;
struct Model;
}  // namespace engine

class BodyRanges;
class GenderModifyPathReferences;
class ModifyOffset;

namespace scenes {

struct DollParts {
  std::shared_ptr<const engine::Model> model;
  std::shared_ptr<const engine::AnimGraph> graph;
  std::shared_ptr<engine::ClipOverrides> overrides;  // used instead of the graph when set
  const BodyRanges* ranges = nullptr;
  BodyPartBones bodyParts;     // part name -> bone names (the skeleton table's "bodyParts")
  std::vector<std::string> bones;  // the skeleton table's bone names, parents first
  std::vector<std::string> parents;
  // A character's rigs share its body paths and leg offset: when set, the doll binds these
  // instead of making its own.
  const std::vector<BodyPath>* sharedPaths = nullptr;
  ModifyOffset* sharedOffset = nullptr;
};

struct DollRig {
  engine::SceneObject* object = nullptr;
  engine::Animator* animator = nullptr;
  FlatRig flat;
  std::vector<BodyPath> paths;
  GenderModifyPathReferences* references = nullptr;
  ModifyOffset* offset = nullptr;
};

DollRig BuildDoll(engine::SceneObject& parent, std::string name, GenderType gender, const DollParts& parts);

// The bone names and parents of the skeleton table (content "models/skeleton"), and its body
// parts. Throws std::runtime_error naming the table when it cannot be read.
void ReadSkeletonTable(const std::string& text, const std::string& file, DollParts& parts);

}  // namespace scenes
