#pragma once
// The salon's display booths: one Booth per department of the plan (places.h), every clothing item
// of the catalogue that can be picked or bought standing on its own form in rows across the
// department, fronts toward its `facing`, back rows raised on a riser. Each booth has a trigger
// zone tagged "Booth" (the displays and the floor before them) and a world canvas a row with the
// items' gold, ad and star badges, each at its form's feet. Display models load in the background (models/display/...),
// so a booth stands empty for the first frames. Main thread; call inside the scene's build.
//
// Fills map.booth (one key per booth) and map.clothingDisplayItem[kind] (in department order).
// Throws std::runtime_error when the catalogue (table "ItemInforSO") cannot be read.

#include "engine/scene/scene_object.h"
#include "salon/map/map_navigator.h"

namespace scenes {

// The object layer of the display items' colliders: what a tap's ray looks for.
inline constexpr int kDisplayItemLayer = 9;
inline constexpr std::uint32_t kDisplayItemLayers = 1u << kDisplayItemLayer;

void BuildBooths(engine::SceneObject& room, MapNavigator& map);

}  // namespace scenes
