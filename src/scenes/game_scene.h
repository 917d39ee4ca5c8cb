#pragma once
// The game scene: the salon and its screens.

#include "engine/scene/scene_manager.h"

namespace scenes {
engine::SceneRecipe GameScene();
}  // namespace scenes
