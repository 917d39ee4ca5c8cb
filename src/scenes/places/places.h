#pragma once
// The places of the game scene and the points the round, the bots and the cameras use, as the
// place builders leave them. Each builder fills its own part; the game scene wires them together.
// World units: a contestant is about 2 tall; floors at y = 0.
//
// Where things stand (x right, z forward, seen from above):
//   salon room   x -15..15, z -12..12. The player starts at the +x end facing -x (the round turns
//                the camera rig to yaw -90); crossing takes about 10 s at walking speed.
//                departments along the walls and on two islands, stations at the -x end.
//   lobby        centred on kLobbyCentre: the start spot, wander room for the rivals, the podium.
//   catwalk      centred on kCatwalkCentre: backstage waiting spots, the runway toward -z with the
//                audience on both sides, the partner figure at its far end.
//
// Walkable ground: a hidden place gives the navigation mesh nothing, so every place adds its
// floors and the footprints of its solid things to the scene's one walkable ground through
// scenes/salon/room_nav.h (AddNavFloor, AddNavBlock) while it is built.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"

namespace scenes {

inline constexpr glm::vec3 kSalonCentre{0, 0, 0};
inline constexpr glm::vec3 kLobbyCentre{0, 0, 60};
inline constexpr glm::vec3 kCatwalkCentre{0, 0, -60};

using Point = engine::Ref<engine::SceneObject>;

// --- the salon's plan: the room builder furnishes round it, the station and booth builders
// stand their things on it. Areas are x, z rectangles; `facing` is the yaw (degrees) that a
// display's front or a seated contestant faces.
struct Area {
  glm::vec2 min, max;
};
inline constexpr Area kSalonFloor{{-15, -12}, {15, 12}};
inline constexpr Area kSpawnArea{{9, -6}, {14, 6}};  // the round's spawn spots, the entrance

struct Department {
  const char* name;  // also the sign over it
  Area area;
  float facing;
};
// Clothing departments along the long walls and on two islands in the middle. The island
// departments face the middle aisle (z -1.5..1.5, the runner from the door) across their long side;
// the aisles between the islands and to the wall departments are 3.5 and 4 wide.
inline constexpr Department kDepartments[] = {
    {"Tops", {{1, 8.5f}, {9, 11.5f}}, 180},          {"Dresses", {{-7, 8.5f}, {1, 11.5f}}, 180},
    {"Bottoms", {{1, -11.5f}, {9, -8.5f}}, 0},       {"Shoes", {{-7, -11.5f}, {1, -8.5f}}, 0},
    {"Hats", {{2, -4.5f}, {8, -1.5f}}, 0},           {"Outfits", {{2, 1.5f}, {8, 4.5f}}, 180},
    {"Accessories", {{-7.5f, -4.5f}, {-1.5f, -1.5f}}, 0}, {"Bags", {{-7.5f, 1.5f}, {-1.5f, 4.5f}}, 180},
};

struct StationSpot {
  int type;        // CustomizeType: HairSalon 0, MakeUp 1, SkinTone 2, Body 3
  bool forBots;    // in the bots' list; one of each type is the player's alone
  glm::vec2 at;    // where the contestant sits or stands
  float facing;
};
// Stations at the far (-x) end, facing into the room; the skin booths in the far corners.
inline constexpr StationSpot kStationSpots[] = {
    {0, true, {-13, -9.5f}, 90}, {0, false, {-13, -7}, 90},   {3, true, {-13, -2.5f}, 90},
    {3, false, {-13, 2.5f}, 90}, {1, true, {-13, 7}, 90},     {1, false, {-13, 9.5f}, 90},
    {2, true, {-9.5f, -10.5f}, 0}, {2, false, {-9.5f, 10.5f}, 180},
};

struct SalonPlace {
  Point room;                     // shown from the round start until the show
  std::vector<Point> roomSpawns;  // >= 6; entry 5 the player's start spot
};

struct LobbyPlace {
  Point lobby;
  std::vector<Point> lobbySpawns;  // >= 7: entry 0 the player's, then one per contestant
  std::vector<Point> rankPos;      // 6 podium spots by result row
  Point showRankPos;               // the camera's spot for the podium
};

struct CatwalkPlace {
  Point catwalkStage;
  std::vector<Point> waitPos;  // 6, by contestant list position
  Point transferPos, startPoint, endPoint, outPoint, catwalkCamPos, catWalkStartPos;
  Point partnerSpot;           // where the partner figure stands
};

struct Places {
  SalonPlace salon;
  LobbyPlace lobby;
  CatwalkPlace catwalk;
};

}  // namespace scenes
