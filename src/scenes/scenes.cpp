#include "scenes/scenes.h"

namespace scenes {

void RegisterAll(engine::SceneManager& manager) {
  manager.Register({"Boot", nullptr, [](engine::SceneId) {}});
  manager.Register({"Game", nullptr, [](engine::SceneId) {}});
}

}  // namespace scenes
