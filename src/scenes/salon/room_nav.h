#pragma once
// The walkable ground of the whole game scene, kept apart from what is drawn. The salon, the lobby
// and the catwalk are shown and hidden in turn, and a hidden place gives the navigation mesh
// nothing, so each place adds its floors and the footprints of its solid things here instead:
// plain meshes under one object ("navGround", under the world root) that is never hidden, on
// kNavLayer, laid 2 cm under the drawn floors so that they never show even to a camera that
// draws every layer (cameras should leave kNavLayer out all the same).
//
// Its NavSurface builds once, at its first frame, from everything added while the scene was
// built; add nothing later. Areas are x, z rectangles in world units.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"
#include "scenes/places/places.h"

namespace scenes {

inline constexpr int kNavLayer = 30;
inline constexpr float kNavSink = 0.02f;  // how far the walkable ground lies under the drawn one

// The one object holding the walkable ground and its NavSurface, made under `world` on first use.
engine::SceneObject& NavGround(engine::SceneObject& world);
// A walkable rectangle at floor height `y`.
void AddNavFloor(engine::SceneObject& world, Area area, float y = 0);
// A solid footprint (`size` across x and z before turning by `yaw` degrees) that no agent enters:
// the ground under it is roofed too low to stand on.
void AddNavBlock(engine::SceneObject& world, glm::vec3 centre, glm::vec2 size, float yaw = 0);

}  // namespace scenes
