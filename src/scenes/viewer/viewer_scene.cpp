#include "scenes/viewer/viewer_scene.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "body/modify/body_ranges.h"
#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "scenes/kit/icons.h"
#include "scenes/preload.h"
#include "character/character.h"
#include "character/character_table.h"
#include "scenes/props/character_rig.h"
#include "scenes/viewer/feet_on_floor.h"
#include "scenes/viewer/fit_camera.h"
#include "scenes/viewer/turn_table.h"
#include "scenes/viewer/viewer_stage.h"
#include "scenes/viewer/viewer_controls.h"

namespace scenes {
namespace {

constexpr const char* kSkeletonFile = "models/skeleton.json";
constexpr const char* kGraph = "clips/Doll.graph";
constexpr struct {
  const char* key;
  const char* name;
  GenderType gender;
} kRigs[] = {
    {"models/rigs/Female", "Female", GenderType::Female},
    {"models/rigs/Male", "Male", GenderType::Male},
    {"models/rigs/WeirdFemale", "WeirdFemale", GenderType::WeirdFemale},
};
constexpr float kSpacing = 0.78f;
constexpr int kPoses = 18;

std::string PoseKey(int i) { return fmt::format("clips/Doll_Pose{:02}", i); }

std::string ReadContentFile(const char* relative) {
  const auto path = engine::Engine::Get().Assets().Root() / relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

engine::SceneRecipe ViewerScene() {
  auto preload = std::make_shared<Preload>();
  for (const auto& rig : kRigs) preload->Add<engine::Model>(rig.key);
  preload->Add<engine::AnimGraph>(kGraph);
  for (std::string_view icon : kit::kIconNames) preload->Add<engine::Texture>(kit::IconKey(icon));
  for (int i = 1; i <= kPoses; ++i) preload->Add<engine::Clip>(PoseKey(i));
  return {"Viewer", [preload] { return preload->Progress(); },
          [preload](engine::SceneId) {
            for (std::string_view icon : kit::kIconNames)
              kit::SetIconPicture(icon, preload->Get<engine::Texture>(kit::IconKey(icon))->Pixels());
            DollParts parts;
            ReadSkeletonTable(ReadContentFile(kSkeletonFile), kSkeletonFile, parts);
            parts.graph = preload->Get<engine::AnimGraph>(kGraph);
            parts.ranges = engine::Engine::Get().Assets().LoadData<BodyRanges>("BodyRanges");
            if (!parts.ranges) throw std::runtime_error("tables/BodyRanges.json could not be read");
            const ViewerStage built = BuildViewerStage();
            engine::SceneObject& stage = built.stage;
            CharacterParts character;
            character.doll = parts;
            character.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.graph);
            for (const auto& rig : kRigs) character.models[rig.gender] = preload->Get<engine::Model>(rig.key);
            character.table = engine::Engine::Get().Assets().LoadData<CharacterTable>("CharacterTable");
            if (!character.table) throw std::runtime_error("tables/CharacterTable.json could not be read");
            std::vector<engine::Ref<Character>> dolls;
            float x = -kSpacing;
            for (const auto& rig : kRigs) {
              Character& c = BuildCharacter(stage, rig.name, false, character);
              c.Owner().GetTransform().SetLocalPosition({x, 0, 0});
              c.SwitchGender(rig.gender);
              c.Owner().AddComponent<FeetOnFloor>();
              c.Owner().AddComponent<TurnTable>();
              dolls.emplace_back(c);
              x += kSpacing;
            }
            built.camera.characters = dolls;
            std::vector<std::shared_ptr<const engine::Clip>> poses;
            for (int i = 1; i <= kPoses; ++i) poses.push_back(preload->Get<engine::Clip>(PoseKey(i)));
            BuildViewerControls(dolls, std::move(poses));
          }};
}

}  // namespace scenes
