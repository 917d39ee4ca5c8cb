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
constexpr float kHangingSignY = 4.55f;  // over a mannequin's head, under the camera's view of the ceiling
constexpr float kPad = 0.22f;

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
void SignFace(RoomKit& kit, RoomMesh& m, std::size_t i, float zFront) {
  const float wordWidth = kLetterHeight * kit.atlas.aspect[i];
  const float width = wordWidth + 2 * kPad + kLetterHeight * 0.4f, height = kLetterHeight + 2 * kPad;
  const glm::vec4 colour = SignColour(i);
  Plaque(m, {0, 0, 0}, width + 0.16f, height + 0.16f, zFront + 0.02f, engine::Rgb(0xffffff));
  Plaque(m, {0, -0.06f, 0}, width, height, zFront + 0.01f, colour * glm::vec4(0.78f, 0.78f, 0.78f, 1));
  Plaque(m, {0, 0.02f, 0}, width, height - 0.04f, zFront, colour);
  m.Card({0, 0.02f, zFront - 0.01f}, {wordWidth * 0.5f, 0, 0}, {0, kLetterHeight * 0.5f, 0}, {0, 0, -1}, glm::vec4(1),
         &kit.atlas.words[i]);
}

}  // namespace

void BuildRoomSigns(RoomKit& kit, RoomMesh& decor) {
  const glm::mat4 keep = decor.place;
  for (std::size_t i = 0; i < std::size(kDepartments); ++i) {
    const Department& d = kDepartments[i];
    const glm::vec2 c = (d.area.min + d.area.max) * 0.5f;
    // The direction the department faces, as a local frame whose -z is its front.
    const float yaw = glm::radians(d.facing);
    const glm::vec3 front{std::sin(yaw), 0, std::cos(yaw)};
    const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), -front);
    const bool onWall = std::abs(front.x) < 0.5f;
    if (onWall) {
      const float wallZ = c.y > 0 ? kSalonFloor.max.y : kSalonFloor.min.y;
      const glm::vec3 at{c.x, kWallSignY, wallZ + front.z * 0.45f};
      decor.place = glm::mat4(glm::vec4(across, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-front, 0), glm::vec4(at, 1));
      decor.Box({0, 0, 0.12f}, {0.3f, 0.3f, 0.5f}, engine::Rgb(0xffd23f));
      SignFace(kit, decor, i, 0);
    } else {
      const glm::vec3 at{c.x, kHangingSignY, c.y};
      for (float side : {1.f, -1.f}) {
        const glm::vec3 f = front * side, a = glm::cross(glm::vec3(0, 1, 0), -f);
        decor.place = glm::mat4(glm::vec4(a, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-f, 0), glm::vec4(at, 1));
        SignFace(kit, decor, i, -0.03f);
      }
      decor.place = glm::mat4(1);
      const float reach = (kLetterHeight * kit.atlas.aspect[i]) * 0.4f;
      for (float s : {-1.f, 1.f}) {
        const glm::vec3 top = at + glm::cross(glm::vec3(0, 1, 0), -front) * (s * reach);
        decor.Cylinder(top + glm::vec3(0, kLetterHeight * 0.5f + kPad, 0), 0.025f, 0.025f,
                       kWallHeight - kHangingSignY - kLetterHeight * 0.5f - kPad, engine::Rgb(0xffc93c), 5);
      }
    }
  }
  decor.place = keep;
}

}  // namespace scenes
