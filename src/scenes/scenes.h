#pragma once
// Every scene of the game, by name: "Boot" (the shell and its loading screen), "Game", and
// "Viewer" (the dolls on a stage, for looking at them; the game never goes there).

#include "engine/scene/scene_manager.h"

namespace scenes {
void RegisterAll(engine::SceneManager& manager);
}  // namespace scenes
