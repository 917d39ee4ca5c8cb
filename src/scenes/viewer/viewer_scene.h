#pragma once
// "Viewer": the dolls on a stage for looking at them, not part of the game's flow. The three rigs
// stand side by side; buttons along the top play the states of the doll graph (idle, walk, the
// next pose, sit, the next win, the next body-change reaction) and eleven sliders at the bottom
// reshape all three at once. The scene_viewer program opens it; playtest --scene Viewer drives it.

#include "engine/scene/scene_manager.h"

namespace scenes {
engine::SceneRecipe ViewerScene();
}  // namespace scenes
