/*
 * Describes the viewer as a recipe in two steps: a progress function for the loading and a
 * function that builds the scene from what was loaded. Both lambdas share one Preload, which keeps
 * it alive after ViewerScene returns. Building goes from stage to dolls to controls, since the
 * camera and the controls need the finished list of dolls.
 */
#include "scenes/viewer/viewer_scene.h"


#include <fmt/format.h>

#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "scenes/kit/icons.h"
#include "scenes/preload.h"
#include "character/character.h"
#include "scenes/props/character_rig.h"
#include "scenes/props/contestant_assets.h"
#include "scenes/viewer/feet_on_floor.h"
#include "scenes/viewer/fit_camera.h"
#include "scenes/viewer/turn_table.h"
#include "scenes/viewer/viewer_stage.h"
#include "scenes/viewer/viewer_controls.h"

namespace scenes {
namespace {

// One doll per entry, placed from left to right in this order.
constexpr struct {
  const char* name;
  GenderType gender;
} kRigs[] = {
    {"Female", GenderType::Female},
    {"Male", GenderType::Male},
    {"WeirdFemale", GenderType::WeirdFemale},
};
// Starting at -kSpacing, the three dolls stand at x = -0.78, 0 and 0.78, centred on the stage.
constexpr float kSpacing = 0.78f;
constexpr int kPoses = 18;

// Pads to two digits: 7 gives "clips/Doll_Pose07".
std::string PoseKey(int i) { return fmt::format("clips/Doll_Pose{:02}", i); }

}  // namespace

engine::SceneRecipe ViewerScene() {
  auto preload = std::make_shared<Preload>();
  AddContestantAssets(*preload);
  for (std::string_view icon : kit::kIconNames) preload->Add<engine::Texture>(kit::IconKey(icon));
  for (int i = 1; i <= kPoses; ++i) preload->Add<engine::Clip>(PoseKey(i));
  return {"Viewer", [preload] { return preload->Progress(); },
          [preload](engine::SceneId) {
            for (std::string_view icon : kit::kIconNames)
              kit::SetIconPicture(icon, preload->Get<engine::Texture>(kit::IconKey(icon))->Pixels());
            const CharacterParts character = MakeContestantParts(*preload);
            const ViewerStage built = BuildViewerStage();
            engine::SceneObject& stage = built.stage;
            std::vector<engine::Ref<Character>> dolls;
            float x = -kSpacing;
            for (const auto& rig : kRigs) {
              Character& c = BuildCharacter(stage, rig.name, false, character);
              c.Owner().GetTransform().SetLocalPosition({x, 0, 0});
              // All dolls are built from the same parts; the switch gives each its own gender.
              c.SwitchGender(rig.gender);
              c.Owner().AddComponent<FeetOnFloor>();
              c.Owner().AddComponent<TurnTable>();
              dolls.emplace_back(c);
              x += kSpacing;
            }
            built.camera.characters = dolls;
            std::vector<std::shared_ptr<const engine::Clip>> poses;
            // Asks for the same keys, 1 to 18, that were queued above, so Pose01 ends up at index
            // 0.
            for (int i = 1; i <= kPoses; ++i) poses.push_back(preload->Get<engine::Clip>(PoseKey(i)));
            BuildViewerControls(dolls, std::move(poses));
          }};
}

}  // namespace scenes
