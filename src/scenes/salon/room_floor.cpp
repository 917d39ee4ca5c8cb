// The floor (pink and white checks, a rug under each department, a runner from the door), the
// ceiling with its roses, and the garden seen through the entrance.
#include <cmath>

#include "engine/ui/graphics/color.h"
#include "scenes/places/places.h"
#include "scenes/salon/room_parts.h"

namespace scenes {
namespace {

constexpr float kTile = 2.0f;
constexpr float kRugLift = 0.01f, kRunnerLift = 0.02f;
constexpr float kOutsideTo = 21;  // how far the garden reaches past the door

// One rug tint a department, the sign's colour softened.
glm::vec4 RugTint(std::size_t i) {
  static constexpr unsigned kTints[] = {0xffd0e4, 0xe6d6ff, 0xc9f1e6, 0xffe7b8, 0xd6ecff, 0xffd8d0, 0xf1dcff, 0xd8f5d0};
  return engine::Rgb(kTints[i % std::size(kTints)]);
}

void FlatRect(RoomMesh& mesh, glm::vec2 min, glm::vec2 max, float y, glm::vec4 colour) {
  const glm::vec2 c = (min + max) * 0.5f, h = (max - min) * 0.5f;
  mesh.Quad({c.x, y, c.y}, {0, 0, h.y}, {h.x, 0, 0}, colour);
}

}  // namespace

void BuildRoomFloor(RoomKit& /*kit*/, RoomMesh& floor) {
  const glm::vec4 pink = engine::Rgb(0xffd6e6), white = engine::Rgb(0xfff7fb);
  for (float x = kSalonFloor.min.x; x < kSalonFloor.max.x - 0.01f; x += kTile)
    for (float z = kSalonFloor.min.y; z < kSalonFloor.max.y - 0.01f; z += kTile) {
      const bool odd = (int(std::floor(x / kTile)) + int(std::floor(z / kTile))) & 1;
      FlatRect(floor, {x, z}, {x + kTile, z + kTile}, 0, odd ? pink : white);
    }
  // The threshold under the door.
  FlatRect(floor, {kSalonFloor.max.x, -kDoorHalfWidth}, {kSalonFloor.max.x + kWallThickness, kDoorHalfWidth}, 0,
           engine::Rgb(0xffe3a3));
  for (std::size_t i = 0; i < std::size(kDepartments); ++i) {
    const Area& a = kDepartments[i].area;
    FlatRect(floor, a.min - 0.15f, a.max + 0.15f, kRugLift, engine::Rgb(0xffffff));
    FlatRect(floor, a.min, a.max, kRugLift + 0.002f, RugTint(i));
  }
  // The runner from the door down the middle aisle, gold-edged.
  const glm::vec2 from{-10.5f, -0.75f}, to{kSalonFloor.max.x, 0.75f};
  FlatRect(floor, from - glm::vec2(0.12f), to + glm::vec2(0, 0.12f), kRunnerLift, engine::Rgb(0xffd23f));
  FlatRect(floor, from, to, kRunnerLift + 0.002f, engine::Rgb(0xff6fa8));
  // A round welcome rug where the contestants gather.
  floor.Ring({11.8f, kRunnerLift + 0.004f, 0}, 1.5f, 1.7f, engine::Rgb(0xffffff), 32);
  floor.Disc({11.8f, kRunnerLift + 0.004f, 0}, 1.5f, engine::Rgb(0xff8fbf), 32);
}

void BuildRoomCeiling(RoomKit& /*kit*/, RoomMesh& decor) {
  const glm::vec2 c = (kSalonFloor.min + kSalonFloor.max) * 0.5f;
  const glm::vec2 h = (kSalonFloor.max - kSalonFloor.min) * 0.5f + kWallThickness;
  // Faces down: seen from the room only, so a view from above looks straight in.
  decor.Quad({c.x, kWallHeight, c.y}, {h.x, 0, 0}, {0, 0, h.y}, engine::Rgb(0xf6e8ff));
}

void BuildRoomOutside(RoomKit& /*kit*/, RoomMesh& decor) {
  const float x0 = kSalonFloor.max.x + kWallThickness, span = 6;
  FlatRect(decor, {x0, -span}, {kOutsideTo, span}, -0.01f, engine::Rgb(0xbfe9a8));          // lawn
  FlatRect(decor, {x0, -1.1f}, {kOutsideTo, 1.1f}, 0, engine::Rgb(0xfff0c8));              // the path
  // The sky, facing back into the room, and a hedge of round bushes before it.
  decor.Quad({kOutsideTo, 4, 0}, {0, 0, span}, {0, 4, 0}, engine::Rgb(0xbfe8ff));
  for (float z = -span + 0.6f; z < span; z += 1.2f) {
    if (std::abs(z) < 1.2f) continue;
    decor.Ellipsoid({kOutsideTo - 1, 0.8f, z}, {0.8f, 0.9f, 0.75f}, engine::Rgb(0x5fcf8e), 4, 7);
  }
  for (float z : {-3.8f, 3.2f}) decor.Ellipsoid({kOutsideTo - 0.2f, 5.2f, z}, {0.1f, 0.5f, 1.1f}, engine::Rgb(0xffffff), 3, 8);
}

}  // namespace scenes
