/*
 * Gathers what contestants are built from, in two steps. AddContestantAssets() queues the rig
 * models and the graph; once they are loaded, MakeContestantParts() takes them from the preload
 * and reads the skeleton, body range and character tables itself.
 */
#include "scenes/props/contestant_assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "body/modify/body_ranges.h"
#include "character/character_table.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/render/model.h"

namespace scenes {
namespace {

constexpr const char* kSkeletonFile = "models/skeleton.json";
constexpr const char* kGraph = "clips/Doll.graph";
// Both steps walk this table, so a rig added here is preloaded and also placed in the parts under
// its gender.
constexpr struct {
  const char* key;
  GenderType gender;
} kRigs[] = {
    {"models/rigs/Female", GenderType::Female},
    {"models/rigs/Male", GenderType::Male},
    {"models/rigs/WeirdFemale", GenderType::WeirdFemale},
};

std::string ReadContentFile(const char* relative) {
  const auto path = engine::Engine::Get().Assets().Root() / relative;
  // Binary mode keeps the bytes as they are in the file, with no newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void AddContestantAssets(Preload& preload) {
  for (const auto& rig : kRigs) preload.Add<engine::Model>(rig.key);
  preload.Add<engine::AnimGraph>(kGraph);
}

CharacterParts MakeContestantParts(const Preload& preload) {
  CharacterParts parts;
  ReadSkeletonTable(ReadContentFile(kSkeletonFile), kSkeletonFile, parts.doll);
  // Throws std::logic_error if the preload is not finished. The graph has to be set before the
  // overrides below, which are made from it.
  parts.doll.graph = preload.Get<engine::AnimGraph>(kGraph);
  parts.doll.ranges = engine::Engine::Get().Assets().LoadData<BodyRanges>("BodyRanges");
  if (!parts.doll.ranges) throw std::runtime_error("tables/BodyRanges.json could not be read");
  parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
  for (const auto& rig : kRigs) parts.models[rig.gender] = preload.Get<engine::Model>(rig.key);
  parts.table = engine::Engine::Get().Assets().LoadData<CharacterTable>("CharacterTable");
  if (!parts.table) throw std::runtime_error("tables/CharacterTable.json could not be read");
  return parts;
}

}  // namespace scenes
