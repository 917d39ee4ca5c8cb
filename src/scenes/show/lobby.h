#pragma once
// The lobby: the waiting salon at kLobbyCentre where the player stands before a round and the
// rivals stroll, with the results podium at its far (-x) end under the show's title. The player
// starts at the near (+x) end facing -x, as the round's camera rig looks. Main thread; build it
// inside the game scene's build.
//
// Fills: lobby (the place's root, a child "Floor" whose mesh is the walkable ground), lobbySpawns
// (7: entry 0 the player's, 1..6 by contestant list position + 1), rankPos (6, by result row:
// the three steps first to third, then three spots on the floor; each turned to face the
// camera), showRankPos (the camera's spot and turn for the podium: all six in view at a vertical
// field of view of 110 on a portrait screen).

#include "scenes/places/places.h"

namespace scenes {

LobbyPlace BuildLobby(engine::SceneObject& world);

}  // namespace scenes
