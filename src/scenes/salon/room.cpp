/*
 * Assembles the salon under one `room` object. The atlas and two materials go into a RoomKit, the
 * builders from room_parts.h pour their shapes into three shared RoomMeshes, and each mesh is
 * finished once and hung on its own object. Colliders and walkable ground are made along the way,
 * apart from what is drawn. The spawn points come last, and their order in the list matters to
 * whoever reads it.
 */
#include "scenes/salon/room.h"

#include <array>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "salon/map/random_pos.h"
#include "scenes/salon/room_nav.h"
#include "scenes/salon/room_parts.h"

namespace scenes {
namespace {

constexpr float kFacingIntoRoom = -90;  // yaw of a contestant at the entrance, looking down the room

// The round's spawn spots in the entrance area; entry 5 is the player's start.
constexpr std::array<glm::vec2, 6> kSpawnSpots = {{
    {11, -2.4f}, {11, 2.4f}, {12.6f, -4.4f}, {12.6f, 4.4f}, {10, -5}, {12, 0},
}};
// More pick-up slots, on the aisles and the open floor: clear of the departments, the stations
// and the furniture.
constexpr std::array<glm::vec2, 12> kPickUpSlots = {{
    {5, 6.5f}, {-3, 6.5f}, {5, -6.5f}, {-3, -6.5f}, {0.5f, 0}, {8, 0},
    {-8.5f, 0}, {-8.5f, 5}, {-8.5f, -5}, {11.5f, 8.5f}, {11.5f, -8.5f}, {-9, 8},
}};

// The atlas is transparent round the sign letters, and Cutout drops what lies under the 0.4 alpha
// cutoff there. Plain shapes sample the opaque white patch, so they pass the same test whole and
// can share this material.
std::shared_ptr<engine::Material> Solid(const RoomAtlas& atlas) {
  auto m = std::make_shared<engine::Material>();
  m->name = "SalonSolid";
  m->baseTexture = atlas.texture;
  m->transparency = engine::Transparency::Cutout;
  m->cutoff = 0.4f;
  m->gloss = 0.15f;
  m->rim = 0.2f;
  return m;
}

std::shared_ptr<engine::Material> Glow(const RoomAtlas& atlas) {
  auto m = std::make_shared<engine::Material>();
  m->name = "SalonGlow";
  m->baseTexture = atlas.texture;
  m->unlit = true;
  return m;
}

// `at` is a point on the floor plan: its y becomes z, so {11, -2.4} stands at x 11, z -2.4.
Point AddSpot(engine::SceneObject& parent, const char* name, glm::vec2 at) {
  auto& spot = engine::CreateObject(name, &parent);
  spot.GetTransform().SetPosition({at.x, 0, at.y});
  spot.GetTransform().SetEulerAngles({0, kFacingIntoRoom, 0});
  spot.AddComponent<RandomPos>();
  return spot;
}

constexpr float kFloorSlab = 1;  // thickness of the floor's collider

}  // namespace

engine::SceneObject& AddRoomMesh(engine::SceneObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material) {
  auto& object = engine::CreateObject(name, &parent);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = {std::move(material)};
  renderer.castsOutline = false;
  return object;
}

// `centre` is given in the same space as the object's Position(), while the box wants it relative
// to the object. Only the position is taken off, so the object must be in place first, and a
// turned one needs a purely vertical offset, as the furniture has.
void AddRoomCollider(engine::SceneObject& on, glm::vec3 centre, glm::vec3 size) {
  auto& box = on.AddComponent<engine::BoxCollider>();
  box.center = centre - on.GetTransform().Position();
  box.size = size;
}

SalonPlace BuildSalonRoom(engine::SceneObject& world, MapNavigator& map) {
  // Word i belongs to department i and the atlas keeps that order, so a new department needs its
  // entry here.
  static constexpr const char* kWords[std::size(kDepartments)] = {
      kDepartments[0].name, kDepartments[1].name, kDepartments[2].name, kDepartments[3].name,
      kDepartments[4].name, kDepartments[5].name, kDepartments[6].name, kDepartments[7].name};
  auto& room = engine::CreateObject("room", &world);
  room.GetTransform().SetLocalPosition(kSalonCentre);
  RoomKit kit{world, room, MakeRoomAtlas(kWords), nullptr, nullptr};
  kit.solid = Solid(kit.atlas);
  kit.glow = Glow(kit.atlas);

  // Laid before the furniture, which carves its footprints out of it.
  AddNavFloor(world, kSalonFloor);
  RoomMesh floor("SalonFloor", kit.atlas.white), decor("SalonDecor", kit.atlas.white), bulbs("SalonBulbs", kit.atlas.white);
  BuildRoomFloor(kit, floor);
  BuildRoomWalls(kit);
  BuildRoomCeiling(kit, decor);
  BuildRoomOutside(kit, decor);
  BuildRoomFurniture(kit, decor);
  BuildRoomLights(kit, decor, bulbs);
  BuildRoomSigns(kit, decor);
  AddRoomMesh(room, "floor", floor.Finish(), kit.solid);
  // The ground everybody stands on: a slab whose top is the floor.
  auto& ground = engine::CreateObject("FloorBody", &room);
  const glm::vec2 floorCentre = (kSalonFloor.min + kSalonFloor.max) * 0.5f;
  const glm::vec2 floorSize = kSalonFloor.max - kSalonFloor.min;
  // Half a slab down puts its top at y 0: centre -0.5, height 1. It reaches one slab thickness
  // past the floor on each side.
  AddRoomCollider(ground, kSalonCentre + glm::vec3(floorCentre.x, -kFloorSlab / 2, floorCentre.y),
                  {floorSize.x + 2 * kFloorSlab, kFloorSlab, floorSize.y + 2 * kFloorSlab});
  AddRoomMesh(room, "decor", decor.Finish(), kit.solid);
  AddRoomMesh(room, "bulbs", bulbs.Finish(), kit.glow);

  SalonPlace place;
  place.room = room;
  auto& spots = engine::CreateObject("spots", &room);
  for (std::size_t i = 0; i < kSpawnSpots.size(); ++i)
    place.roomSpawns.push_back(AddSpot(spots, i == 5 ? "playerStart" : "spawn", kSpawnSpots[i]));
  for (glm::vec2 at : kPickUpSlots) place.roomSpawns.push_back(AddSpot(spots, "slot", at));
  // Assigned once the list is full: 6 spawn spots, then 12 slots from index 6.
  map.randomPos = place.roomSpawns;
  return place;
}

}  // namespace scenes
