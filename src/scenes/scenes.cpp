/*
 * Builds the boot, game and viewer scene entries and hands each to the given manager.
 */
#include "scenes/scenes.h"

#include "scenes/boot_scene.h"
#include "scenes/game_scene.h"
#include "scenes/viewer/viewer_scene.h"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
  manager.Register(BootScene());
  manager.Register(GameScene());
  manager.Register(ViewerScene());
}

}  // namespace scenes
