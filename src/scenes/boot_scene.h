#pragma once
// The first scene: the shell (GameManager, kept for the whole run), the sound manager (kept too)
// and the loading screen with the logo and its bar.

#include "engine/scene/scene_manager.h"

namespace scenes {
engine::SceneRecipe BootScene();
}  // namespace scenes
