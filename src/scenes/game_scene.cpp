/*
 * Describes the game scene as a recipe: a progress callback and a build callback sharing one
 * Preload, which is given the contestant and partner assets before either callback exists. The
 * build makes the world and its light, then the HUD, then the round, which needs both of them.
 */
#include "scenes/game_scene.h"

#include <memory>

#include "engine/render/light.h"
#include "scenes/hud.h"
#include "scenes/preload.h"
#include "scenes/props/contestant_assets.h"
#include "scenes/round/round_wiring.h"
#include "scenes/show/partner.h"
#include "scenes/service_layer.h"

namespace scenes {
namespace {
constexpr glm::vec3 kSunEuler{40, -30, 0};
}

engine::SceneRecipe GameScene() {
  auto preload = std::make_shared<Preload>();
  AddContestantAssets(*preload);
  AddPartnerAssets(*preload);
  // Each lambda holds its own shared_ptr copy, so the Preload outlives this function.
  return {"Game", [preload] { return preload->Progress(); },
          [preload](engine::SceneId) {
            auto& world = engine::CreateObject("World");
            auto& sun = engine::CreateObject("Light", &world);
            sun.GetTransform().SetEulerAngles(kSunEuler);
            sun.AddComponent<engine::DirectionalLight>();
            engine::SceneObject& hud = BuildHud();
            BuildRound(world, hud, *preload);
            // The settings popup opens over every screen of the round.
            if (engine::SceneObject* settings = hud.FindNamed("SettingPanel")) settings->SetAsLastSibling();
            BuildGameSceneServices();
          }};
}

}  // namespace scenes
