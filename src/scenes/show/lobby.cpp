// The lobby's room, podium, furniture and points.
#include "scenes/show/lobby.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "scenes/salon/room_nav.h"
#include "scenes/show/lettering.h"
#include "scenes/show/lobby_layout.h"
#include "scenes/show/podium_camera.h"
#include "scenes/show/show_decor.h"
#include "scenes/show/show_points.h"

namespace scenes {
namespace {

using namespace show;
using namespace show::lobby;

void Floor(engine::SceneObject& lobby) {
  ShapeBatch floor;
  // Candy tiles, a round rug in the middle and a carpet runner to the podium.
  for (int x = static_cast<int>(kBackX); x < static_cast<int>(kFrontX); ++x)
    for (int z = -static_cast<int>(kHalfDepth); z < static_cast<int>(kHalfDepth); ++z) {
      const bool light = ((x + z) & 1) == 0;
      floor.Card(At({x + 0.5f, 0, z + 0.5f}, {90, 0, 0}), {1, 1}, light ? tone::kPinkPale : Hex(0xffd0e3));
    }
  floor.Cylinder(At({0.5f, 0, 0}), 3.4f, 3.4f, 0.015f, tone::kLilac, 40);
  floor.Torus(At({0.5f, 0.015f, 0}, {0, 0, 0}, {1, 0.15f, 1}), 3.25f, 0.1f, tone::kWhite, 40, 4);
  floor.Box(At({kPodiumX + 2.6f, 0.008f, 0}), {4.2f, 0.016f, 1.3f}, tone::kPink);
  AddBatch(lobby, "Floor", floor, {0.35f, 0.2f});
  auto& body = engine::CreateObject("FloorBody", &lobby);
  body.GetTransform().SetLocalPosition({(kBackX + kFrontX) / 2, -0.5f, 0});
  body.AddComponent<engine::BoxCollider>().size = {kFrontX - kBackX, 1, 2 * kHalfDepth};
}

void Wall(engine::SceneObject& lobby, const char* name, glm::vec3 centre, glm::vec3 size) {
  auto& wall = engine::CreateObject(name, &lobby);
  wall.GetTransform().SetLocalPosition(centre);
  wall.AddComponent<engine::BoxCollider>().size = size;
}

// Walls in two tones with a white rail, a scalloped pelmet under the ceiling, the ceiling.
void Room(ShapeBatch& solid, ShapeBatch& glow) {
  const float length = kFrontX - kBackX, midX = (kBackX + kFrontX) / 2;
  solid.Box(At({kBackX - 0.1f, kCeiling / 2, 0}), {0.2f, kCeiling, 2 * kHalfDepth}, Hex(0xe9dcff));
  for (float side : {-1.f, 1.f}) {
    const float z = side * (kHalfDepth + 0.1f);
    solid.Box(At({midX, kCeiling / 2, z}), {length, kCeiling, 0.2f}, Hex(0xd8f6ee));
    solid.Box(At({midX, 0.55f, z - side * 0.12f}), {length, 1.1f, 0.06f}, tone::kPinkSoft);
    solid.Box(At({midX, 1.12f, z - side * 0.16f}), {length, 0.07f, 0.1f}, tone::kWhite);
    for (float x = kBackX + 0.5f; x < kFrontX; x += 1) {  // the scallops
      solid.Ellipsoid(At({x, kCeiling - 0.45f, z - side * 0.12f}), {0.52f, 0.38f, 0.08f}, tone::kPink, 4, 10);
    }
    solid.Box(At({midX, kCeiling - 0.3f, z - side * 0.12f}), {length, 0.6f, 0.1f}, tone::kPink);
    // Soft vertical stripes above the rail.
    for (float x = kBackX + 0.75f; x < kFrontX; x += 1.5f)
      solid.Box(At({x, 3.6f, z - side * 0.115f}), {0.55f, 4.9f, 0.02f}, Hex(0xc4eedf));
  }
  solid.Box(At({midX, kCeiling + 0.1f, 0}), {length, 0.2f, 2 * kHalfDepth + 0.4f}, Hex(0xfbeefc));
  // Two rows of hanging lamps down the room.
  for (float x = -4; x < kFrontX; x += 4)
    for (float z : {-3.5f, 3.5f}) PendantLamp(solid, glow, At({x, kCeiling, z}), 1.4f, z < 0 ? tone::kMint : tone::kGold);
}

// Pleated curtains behind the podium, held back at the sides, and the title over them.
void Backdrop(engine::SceneObject& lobby, ShapeBatch& solid, ShapeBatch& glow) {
  const float x = kBackX + 0.25f;
  for (int i = 0; i < 28; ++i) {
    const float z = -4.6f + static_cast<float>(i) * 0.34f;
    solid.Cylinder(At({x, 0, z}), 0.19f, 0.19f, kCeiling - 0.6f, i % 2 ? Hex(0xff7fb0) : Hex(0xff96bf), 8, true);
  }
  solid.Box(At({x + 0.15f, kCeiling - 0.55f, 0}), {0.3f, 0.5f, 9.6f}, tone::kGoldDeep);
  // The title's plaque: a violet slab with a gold edge and a frame of bulbs.
  const glm::vec3 plaque(x + 0.35f, 4.7f, -0.2f);
  solid.Box(At(plaque), {0.16f, 1.7f, 5.4f}, tone::kViolet);
  solid.Box(At(plaque - glm::vec3(0.04f, 0, 0)), {0.12f, 1.9f, 5.6f}, tone::kGold);
  Bulbs(solid, glow, plaque + glm::vec3(0.1f, 0.95f, -2.8f), plaque + glm::vec3(0.1f, 0.95f, 2.8f), 15);
  Bulbs(solid, glow, plaque + glm::vec3(0.1f, -0.95f, -2.8f), plaque + glm::vec3(0.1f, -0.95f, 2.8f), 15);
  SignStyle title;
  title.colour = {1, 0.82f, 0.25f, 1};
  title.outline = 0.1f;
  Lettering(lobby, "Title", "Strut", plaque + glm::vec3(0.1f, 0.02f, 0), {0, 270, 0}, 1.35f, 5.2f, title);
  // Star cut-outs on the curtains either side.
  for (float z : {-3.9f, 3.5f}) {
    solid.Ellipsoid(At({x + 0.3f, 5, z}), {0.05f, 0.42f, 0.42f}, tone::kGold, 6, 10);
    solid.Ellipsoid(At({x + 0.34f, 5, z}), {0.05f, 0.25f, 0.25f}, tone::kWhite, 6, 10);
  }
}

// The steps (numbered, gold, silver and bronze tops) and the round floor spots.
void Podium(engine::SceneObject& lobby, ShapeBatch& gloss) {
  const Rgba tops[] = {tone::kGold, Hex(0xc9d2ea), Hex(0xe6a070)};
  for (std::size_t row = 0; row < kSteps.size(); ++row) {
    const Step& s = kSteps[row];
    if (row < 3) {
      gloss.Box(At({kPodiumX, s.top / 2 - 0.04f, s.z}), {kStepDepth, s.top - 0.08f, s.width}, row == 0 ? tone::kPink : tone::kPinkSoft);
      gloss.Box(At({kPodiumX, s.top - 0.04f, s.z}), {kStepDepth + 0.06f, 0.08f, s.width + 0.02f}, tops[row]);
      SignStyle number;
      number.colour = {1, 1, 1, 1};
      Lettering(lobby, "Place" + std::to_string(row + 1), std::to_string(row + 1),
                {kPodiumX + kStepDepth / 2 + 0.01f, (s.top - 0.08f) / 2, s.z}, {0, 270, 0},
                std::min(0.42f, (s.top - 0.08f) * 0.8f), 0.6f, number);
      auto& block = engine::CreateObject("Step" + std::to_string(row + 1), &lobby);
      block.GetTransform().SetLocalPosition({kPodiumX, s.top / 2, s.z});
      block.AddComponent<engine::BoxCollider>().size = {kStepDepth, s.top, s.width};
    } else {
      gloss.Cylinder(At({kPodiumX + kFloorSpotForward, 0, s.z}), 0.4f, 0.38f, s.top, tone::kLilac, 24);
      gloss.Torus(At({kPodiumX + kFloorSpotForward, s.top, s.z}), 0.36f, 0.025f, tone::kWhite, 24, 4);
      auto& pad = engine::CreateObject("Spot" + std::to_string(row + 1), &lobby);
      pad.GetTransform().SetLocalPosition({kPodiumX + kFloorSpotForward, s.top / 2, s.z});
      pad.AddComponent<engine::BoxCollider>().size = {0.6f, s.top, 0.6f};
    }
  }
  gloss.Box(At({kPodiumX - 0.05f, 0.02f, -0.45f}), {kStepDepth + 0.4f, 0.04f, 3.4f}, tone::kWhite);
}

// Sofas along the walls, mirrors, plants and balloons: a salon's waiting room.
void Furniture(ShapeBatch& solid, ShapeBatch& gloss) {
  for (float side : {-1.f, 1.f}) {
    const float z = side * (kHalfDepth - 0.55f);
    for (float x : {1.f, 6.5f}) {
      gloss.Box(At({x, 0.25f, z}), {2.4f, 0.4f, 0.8f}, side < 0 ? tone::kMint : tone::kViolet);
      gloss.Box(At({x, 0.65f, z + side * 0.32f}), {2.4f, 0.7f, 0.2f}, side < 0 ? tone::kMint : tone::kViolet);
      for (float end : {-1.f, 1.f}) gloss.Cylinder(At({x + end * 1.2f, 0.05f, z}, {90, 0, 0}, {1, 1, 1}), 0.22f, 0.22f, 0.8f, tone::kWhite, 12);
      for (float c : {-0.6f, 0.6f}) gloss.Ellipsoid(At({x + c, 0.5f, z}), {0.5f, 0.12f, 0.34f}, tone::kPaper, 4, 10);
      // A mirror over each sofa: gold ring, pale sky glass.
      solid.Torus(At({x, 2.6f, side * (kHalfDepth - 0.05f)}, {90, 0, 0}, {1, 1, 1.3f}), 0.75f, 0.07f, tone::kGold, 24, 6);
      solid.Ellipsoid(At({x, 2.6f, side * (kHalfDepth - 0.02f)}), {0.74f, 0.96f, 0.03f}, Hex(0xcdeeff), 6, 16);
    }
    for (float x : {-3.f, 3.8f, 9.4f}) Flowers(solid, At({x, 0, side * (kHalfDepth - 0.45f)}), side < 0 ? tone::kPink : tone::kGold, 1.1f);
  }
  // Balloon bunches by the podium.
  const Rgba colours[] = {tone::kPink, tone::kGold, tone::kSky, tone::kMint, tone::kViolet};
  int n = 0;
  for (float z : {-3.9f, 3.6f})
    for (int i = 0; i < 4; ++i) {
      const glm::vec3 at(kPodiumX + 0.6f * static_cast<float>(i % 2), 0, z + 0.35f * static_cast<float>(i - 2));
      Balloon(gloss, At(at, {0, 0, static_cast<float>(i - 2) * 6}), colours[n++ % 5], 2.2f + 0.25f * static_cast<float>(i % 3));
    }
}

// Light from above onto the podium.
void Stagelights(ShapeBatch& solid, ShapeBatch& glow) {
  for (float z : {-2.2f, 2.0f}) {
    const glm::vec3 lamp(kPodiumX + 3.2f, kCeiling - 0.25f, z);
    const glm::vec3 aim = glm::vec3(kPodiumX, 1, z * 0.25f) - lamp;
    const float pitch = glm::degrees(std::atan2(glm::length(glm::vec2(aim.x, aim.z)), -aim.y));
    const float yaw = glm::degrees(std::atan2(aim.x, aim.z));
    Spotlight(solid, glow, At(lamp, {-pitch, yaw, 0}), glm::length(aim) + 0.8f, 0.8f);
  }
}

// The rivals stroll here: the floor and the footprints of what stands on it, on the scene's
// walkable ground (the lobby itself is hidden during the round and gives the navigation nothing).
void Walkable(engine::SceneObject& world) {
  const glm::vec2 c(kLobbyCentre.x, kLobbyCentre.z);
  AddNavFloor(world, {c + glm::vec2(kBackX, -kHalfDepth), c + glm::vec2(kFrontX, kHalfDepth)});
  const auto block = [&](glm::vec2 at, glm::vec2 size) { AddNavBlock(world, kLobbyCentre + glm::vec3(at.x, 0, at.y), size); };
  block({kPodiumX + 0.2f, -0.45f}, {1.6f, 6.4f});            // the podium and its floor spots
  for (float z : {-3.9f, 3.6f}) block({kPodiumX + 0.3f, z}, {1.2f, 1.6f});  // the balloons
  for (float side : {-1.f, 1.f}) {
    for (float x : {1.f, 6.5f}) block({x, side * (kHalfDepth - 0.55f)}, {2.7f, 1.0f});  // sofas
    for (float x : {-3.f, 3.8f, 9.4f}) block({x, side * (kHalfDepth - 0.45f)}, {0.5f, 0.5f});  // flowers
  }
}

}  // namespace

LobbyPlace BuildLobby(engine::SceneObject& world) {
  LobbyPlace place;
  engine::SceneObject& lobby = engine::CreateObject("Lobby", &world);
  lobby.GetTransform().SetLocalPosition(kLobbyCentre);
  place.lobby = lobby;

  Floor(lobby);
  ShapeBatch solid, gloss, glow;
  Room(solid, glow);
  Backdrop(lobby, solid, glow);
  Podium(lobby, gloss);
  Furniture(solid, gloss);
  Stagelights(solid, glow);
  AddBatch(lobby, "Room", solid, {0.15f, 0.2f});
  AddBatch(lobby, "Gloss", gloss, {0.7f, 0.3f});
  AddBatch(lobby, "Glow", glow, {.additive = true});
  Wall(lobby, "BackWall", {kBackX - 0.1f, kCeiling / 2, 0}, {0.2f, kCeiling, 2 * kHalfDepth});
  for (float side : {-1.f, 1.f})
    Wall(lobby, side < 0 ? "LeftWall" : "RightWall", {(kBackX + kFrontX) / 2, kCeiling / 2, side * (kHalfDepth + 0.1f)},
         {kFrontX - kBackX, kCeiling, 0.2f});
  Wall(lobby, "FrontRail", {kFrontX + 0.1f, 1, 0}, {0.2f, 2, 2 * kHalfDepth});

  Walkable(world);

  engine::SceneObject& points = engine::CreateObject("Points", &lobby);
  for (std::size_t i = 0; i < kSpawns.size(); ++i) {
    const glm::vec3 p = kSpawns[i];
    const glm::vec3 toPlayer = kSpawns[0] - p;
    const float yaw = i == 0 ? 270 : glm::degrees(std::atan2(toPlayer.x, toPlayer.z));
    place.lobbySpawns.push_back(MakePoint(points, "LobbySpawn" + std::to_string(i), p, {0, yaw, 0}));
  }
  // The podium shot of a phone screen with all six in; PodiumCamera moves it for the screen in use.
  const glm::vec3 rankCamera = FramePodium(9.f / 16, kResultsFov, static_cast<int>(kSteps.size())).position;
  for (std::size_t row = 0; row < kSteps.size(); ++row) {
    const glm::vec3 spot = RankSpot(row);
    // Each turned to the podium camera, so that the ends of the row do not look past it.
    const glm::vec3 toCamera = rankCamera - glm::vec3(spot.x, 0, spot.z);
    const float yaw = glm::degrees(std::atan2(toCamera.x, toCamera.z));
    place.rankPos.push_back(MakePoint(points, "RankPos" + std::to_string(row), spot, {0, yaw, 0}));
  }
  place.showRankPos = MakePoint(points, "ShowRankPos", rankCamera, kPodiumTurn);
  auto& podiumCamera = place.showRankPos->AddComponent<PodiumCamera>();
  for (const Point& spot : place.rankPos) podiumCamera.spots.push_back(spot);
  return place;
}

}  // namespace scenes
