// A sign over each department: a rounded plaque in the department's colour with a white rim and
// its name in white letters outlined in plum. Wall departments get it on the wall above their
// windows; island departments one hanging from the ceiling, lettered on both faces.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/graphics/color.h"
#include "scenes/places/places.h"
#include "scenes/salon/room_parts.h"

namespace scenes {
namespace {

constexpr float kLetterHeight = 0.72f;
constexpr float kWallSignY = 6.05f;    // between the windows' tops and the valance
// Island signs hang where the player's camera shows them from the entrance: under the top bar of
// the screen, between the buttons at its sides, clear of the contestants' hair. The near islands'
// signs hang over the aisle side of their island, the far ones' further out, so that from the
// entrance each far sign shows beside and under the near one rather than behind it.
constexpr float kIslandLetterHeight = 0.48f;
constexpr float kHangingSignY = 3.62f;
constexpr float kPad = 0.22f;
constexpr float kNearSignZ = 1.85f;  // from the room's middle line
constexpr float kFarSignZ = 3.4f;
// Layers of a face stand this far apart, so that no layer flickers through the one before it.
constexpr float kLayerGap = 0.02f;

glm::vec4 SignColour(std::size_t i) {
  static constexpr unsigned kColours[] = {0xff5f9e, 0x8a4dff, 0x22c9a0, 0xf5a800, 0x5cc2ff, 0xff7a5c, 0xb65cff, 0x3fbf6f};
  return engine::Rgb(kColours[i % std::size(kColours)]);
}

// A rounded plaque in the local xy plane facing -z: a box with round ends.
void Plaque(RoomMesh& m, glm::vec3 centre, float width, float height, float z, glm::vec4 colour) {
  const float r = height * 0.5f, straight = width - height;
  m.Quad(centre + glm::vec3(0, 0, z), {0, r, 0}, {straight * 0.5f, 0, 0}, colour);
  constexpr int kSteps = 8;
  for (float side : {-1.f, 1.f})
    for (int i = 0; i < kSteps; ++i) {
      const float a0 = -glm::half_pi<float>() + glm::pi<float>() * float(i) / kSteps;
      const float a1 = -glm::half_pi<float>() + glm::pi<float>() * float(i + 1) / kSteps;
      const glm::vec3 c = centre + glm::vec3(side * straight * 0.5f, 0, z);
      const glm::vec3 p0 = c + glm::vec3(side * std::cos(a0) * r, std::sin(a0) * r, 0);
      const glm::vec3 p1 = c + glm::vec3(side * std::cos(a1) * r, std::sin(a1) * r, 0);
      m.Poly4(c, p0, p1, c, {0, 0, -1}, colour);  // a fan wedge
    }
}

// The sign's face: rim, plaque, a darker lip under it, and the word, all facing local -z.
// Its back (rim) is at zFront + 2 kLayerGap, the word at zFront - kLayerGap.
void SignFace(RoomKit& kit, RoomMesh& m, std::size_t i, float zFront, float letters) {
  const float wordWidth = letters * kit.atlas.aspect[i];
  const float width = wordWidth + 2 * kPad + letters * 0.4f, height = letters + 2 * kPad;
  const glm::vec4 colour = SignColour(i);
  Plaque(m, {0, 0, 0}, width + 0.16f, height + 0.16f, zFront + 2 * kLayerGap, engine::Rgb(0xffffff));
  Plaque(m, {0, -0.06f, 0}, width, height, zFront + kLayerGap, colour * glm::vec4(0.78f, 0.78f, 0.78f, 1));
  Plaque(m, {0, 0.02f, 0}, width, height - 0.04f, zFront, colour);
  m.Card({0, 0.02f, zFront - kLayerGap}, {wordWidth * 0.5f, 0, 0}, {0, letters * 0.5f, 0}, {0, 0, -1}, glm::vec4(1),
         &kit.atlas.words[i]);
}

}  // namespace

SignSpot DepartmentSignSpot(const Department& d) {
  const glm::vec2 c = (d.area.min + d.area.max) * 0.5f;
  constexpr float kWallReach = 1;  // a department this close to a long wall backs onto it
  const bool onWall = d.area.max.y > kSalonFloor.max.y - kWallReach || d.area.min.y < kSalonFloor.min.y + kWallReach;
  const float yaw = glm::radians(d.facing);
  const float side = c.y > 0 ? 1.f : -1.f;
  if (onWall) {
    const glm::vec3 front{std::sin(yaw), 0, std::cos(yaw)};
    const float wallZ = side > 0 ? kSalonFloor.max.y : kSalonFloor.min.y;
    return {{c.x, kWallSignY, wallZ + front.z * 0.45f}, front, false, kLetterHeight};
  }
  const bool nearEntrance = c.x > 0;
  return {{c.x, kHangingSignY, side * (nearEntrance ? kNearSignZ : kFarSignZ)},
          {1, 0, 0}, true, kIslandLetterHeight};
}

void BuildRoomSigns(RoomKit& kit, RoomMesh& decor) {
  const glm::mat4 keep = decor.place;
  // A frame at `at` whose -z is `front`.
  const auto faceFrame = [](glm::vec3 at, glm::vec3 front) {
    const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), -front);
    return glm::mat4(glm::vec4(across, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-front, 0), glm::vec4(at, 1));
  };
  for (std::size_t i = 0; i < std::size(kDepartments); ++i) {
    const SignSpot spot = DepartmentSignSpot(kDepartments[i]);
    if (!spot.hanging) {
      decor.place = faceFrame(spot.centre, spot.front);
      // The bracket to the wall, wholly behind the rim.
      decor.Box({0, 0, 0.3f}, {0.3f, 0.3f, 0.5f}, engine::Rgb(0xffd23f));
      SignFace(kit, decor, i, 0, spot.letterHeight);
      continue;
    }
    // Lettered toward the entrance and toward the stations, where the player walks and looks.
    for (float s : {1.f, -1.f}) {
      decor.place = faceFrame(spot.centre, spot.front * s);
      SignFace(kit, decor, i, -3 * kLayerGap, spot.letterHeight);  // the two rims a layer apart
    }
    decor.place = glm::mat4(1);
    const float reach = spot.letterHeight * kit.atlas.aspect[i] * 0.4f, top = spot.letterHeight * 0.5f + kPad;
    for (float r : {-1.f, 1.f})
      decor.Cylinder(spot.centre + glm::vec3(0, top, r * reach), 0.025f, 0.025f, kWallHeight - spot.centre.y - top,
                     engine::Rgb(0xffc93c), 5);
  }
  decor.place = keep;
}

}  // namespace scenes
