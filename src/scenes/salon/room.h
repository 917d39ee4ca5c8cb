#pragma once
// The salon room: checked floor, striped walls with arched windows under a scalloped pelmet, a
// ceiling with chandeliers, plants, sofas and rugs, a sign over each department of the plan
// (places.h), and the roped entrance at the +x end. Walls and solid furniture have static
// colliders, and their footprints are carved out of the walkable ground (room_nav.h), which the
// room fills for its own floor. Each wall turns see-through (SwitchTransparentMaterial) while it
// stands between the camera and the player.
//
// Builds everything under one object `room` below `world` (the room's own walkable ground goes
// under the world's navGround, which stays shown when the room is hidden), puts a RandomPos on
// every spawn point and hands map.randomPos the room's points: entries 0..5 the round's spawn
// spots in the entrance area (entry 5 the player's start, facing -x), then further pick-up
// slots over the free floor. Throws when the game's font cannot be loaded. Main thread, while
// the scene is built.

#include "engine/scene/scene_object.h"
#include "salon/map/map_navigator.h"
#include "scenes/places/places.h"

namespace scenes {

SalonPlace BuildSalonRoom(engine::SceneObject& world, MapNavigator& map);

}  // namespace scenes
