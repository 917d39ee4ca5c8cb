#pragma once
// The room builder's pieces (room.cpp puts them together). Each adds its shapes to the shared
// meshes, its colliders under `room` and its footprints to the walkable ground.

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "scenes/places/places.h"
#include "scenes/salon/room_atlas.h"
#include "scenes/salon/room_mesh.h"

namespace scenes {

inline constexpr float kWallHeight = 7.5f;  // the ceiling's height too
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kDoorHalfWidth = 2.0f;  // the entrance, centred on z = 0 in the +x wall

struct RoomKit {
  engine::SceneObject& world;
  engine::SceneObject& room;
  RoomAtlas atlas;
  std::shared_ptr<engine::Material> solid;  // vertex colours over the atlas, letters cut out
  std::shared_ptr<engine::Material> glow;   // bulbs: full colour, no shading
};

// Adds a drawn mesh under `parent` and returns its object.
engine::SceneObject& AddRoomMesh(engine::SceneObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material);
// A static box collider under the room.
void AddRoomCollider(engine::SceneObject& on, glm::vec3 centre, glm::vec3 size);

void BuildRoomFloor(RoomKit& kit, RoomMesh& floor);
void BuildRoomCeiling(RoomKit& kit, RoomMesh& decor);
void BuildRoomOutside(RoomKit& kit, RoomMesh& decor);
void BuildRoomWalls(RoomKit& kit);
void BuildRoomFurniture(RoomKit& kit, RoomMesh& decor);
void BuildRoomLights(RoomKit& kit, RoomMesh& decor, RoomMesh& bulbs);
void BuildRoomSigns(RoomKit& kit, RoomMesh& decor);

// Where a department's sign hangs: on the wall behind a department that backs onto a long wall,
// facing into the room, or from the ceiling over an island, lettered on both faces down the
// room (its front is then +x, toward the entrance).
struct SignSpot {
  glm::vec3 centre;
  glm::vec3 front;     // the way the lettered face looks
  bool hanging;
  float letterHeight;
};
SignSpot DepartmentSignSpot(const Department& d);

}  // namespace scenes
