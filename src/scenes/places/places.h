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

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"

namespace scenes {

inline constexpr glm::vec3 kSalonCentre{0, 0, 0};
inline constexpr glm::vec3 kLobbyCentre{0, 0, 60};
inline constexpr glm::vec3 kCatwalkCentre{0, 0, -60};

using Point = engine::Ref<engine::SceneObject>;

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
