#include "scenes/scenes.h"

#include "scenes/boot_scene.h"
#include "scenes/game_scene.h"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
  manager.Register(BootScene());
  manager.Register(GameScene());
}

}  // namespace scenes
