#include "scenes/game_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "salon/round/game_play_manager.h"
#include "scenes/backdrop.h"
#include "scenes/hud.h"
#include "scenes/service_layer.h"

namespace scenes {
namespace {
constexpr int kBackdropSortOrder = -10;  // behind everything
constexpr float kFloorHeight = 0.4f;
}

engine::SceneRecipe GameScene() {
  return {"Game", nullptr, [](engine::SceneId) {
            auto& backdrop = engine::CreateObject("Backdrop");
            backdrop.AddComponent<engine::RectTransform>();
            backdrop.AddComponent<engine::Canvas>().sortOrder = kBackdropSortOrder;
            AddWallpaper(backdrop);
            AddFloor(backdrop, kFloorHeight);
            BuildHud();
            engine::CreateObject("GamePlayManager").AddComponent<GamePlayManager>();
            BuildGameSceneServices();
          }};
}

}  // namespace scenes
