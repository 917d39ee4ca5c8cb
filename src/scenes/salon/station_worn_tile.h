#pragma once
// One tile of the worn-item list (an ItemUsing under `parent`), as the list's template makes it.
// Main thread.

#include "engine/scene/scene_object.h"

class ItemUsing;

namespace scenes {

inline constexpr float kWornTileSide = 200;

ItemUsing& BuildWornTile(engine::SceneObject& parent);

}  // namespace scenes
