#pragma once
// Every scene of the game, by name: "Boot" (the shell and its loading screen) and "Game".

#include "engine/scene/scene_manager.h"

namespace scenes {
void RegisterAll(engine::SceneManager& manager);
}  // namespace scenes
