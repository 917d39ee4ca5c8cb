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
#include "scenes/props/doll_rig.h"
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
constexpr float kSpacing = 0.95f;
constexpr int kPoses = 18;
constexpr float kFacingCamera = 180;  // the rigs face +z; the camera looks at them from there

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
            engine::SceneObject& stage = BuildViewerStage();
            std::vector<DollRig> dolls;
            float x = -kSpacing;
            for (const auto& rig : kRigs) {
              parts.model = preload->Get<engine::Model>(rig.key);
              parts.overrides = std::make_shared<engine::ClipOverrides>(parts.graph);
              DollRig doll = BuildDoll(stage, rig.name, rig.gender, parts);
              doll.object->GetTransform().SetLocalPosition({x, 0, 0});
              doll.object->GetTransform().SetLocalEulerAngles({0, kFacingCamera, 0});
              dolls.push_back(doll);
              x += kSpacing;
            }
            std::vector<std::shared_ptr<const engine::Clip>> poses;
            for (int i = 1; i <= kPoses; ++i) poses.push_back(preload->Get<engine::Clip>(PoseKey(i)));
            BuildViewerControls(dolls, std::move(poses));
          }};
}

}  // namespace scenes
