// Chandeliers over the aisles: a gold hoop of candles on a stem from a ceiling rose, with a pink
// crystal drop under it. The bulbs glow (drawn unlit, in their own mesh).
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/graphics/color.h"
#include "scenes/salon/room_parts.h"

namespace scenes {
namespace {

constexpr float kHoopHeight = 5.5f;
constexpr float kHoopRadius = 0.75f;
constexpr int kCandles = 6;

constexpr glm::vec2 kChandeliers[] = {{5, 6.5f}, {-3, 6.5f}, {5, -6.5f}, {-3, -6.5f}, {0.5f, 0}, {-8.5f, 0}, {11.5f, 0}};

void Chandelier(RoomMesh& m, RoomMesh& bulbs, glm::vec2 at) {
  const glm::vec4 gold = engine::Rgb(0xffc93c), pink = engine::Rgb(0xff7fb0);
  const glm::vec3 c{at.x, kHoopHeight, at.y};
  // The rose on the ceiling faces down.
  m.place = glm::scale(glm::translate(glm::mat4(1), {at.x, kWallHeight - 0.01f, at.y}), {1, -1, 1});
  m.Disc({0, 0, 0}, 0.7f, engine::Rgb(0xffffff), 16);
  m.place = glm::mat4(1);
  m.Cylinder(c, 0.04f, 0.04f, kWallHeight - kHoopHeight, gold, 6);
  m.Hoop(c, kHoopRadius, 0.05f, gold, 16, 4);
  m.Hoop(c + glm::vec3(0, 0.55f, 0), kHoopRadius * 0.55f, 0.04f, gold, 12, 4);
  m.Ellipsoid(c, {0.16f, 0.2f, 0.16f}, gold, 4, 8);
  m.Ellipsoid(c - glm::vec3(0, 0.42f, 0), {0.12f, 0.22f, 0.12f}, pink, 4, 8);
  for (int i = 0; i < kCandles; ++i) {
    const float a = glm::two_pi<float>() * float(i) / kCandles;
    const glm::vec3 p = c + glm::vec3(std::cos(a), 0, std::sin(a)) * kHoopRadius;
    m.Cylinder(p, 0.06f, 0.08f, 0.08f, gold, 6);
    m.Cylinder(p + glm::vec3(0, 0.08f, 0), 0.035f, 0.035f, 0.18f, engine::Rgb(0xffffff), 6);
    bulbs.Ellipsoid(p + glm::vec3(0, 0.33f, 0), {0.07f, 0.1f, 0.07f}, engine::Rgb(0xfff3c4), 3, 6);
    m.Ellipsoid(p - glm::vec3(0, 0.16f, 0), {0.045f, 0.09f, 0.045f}, pink, 3, 5);
  }
}

}  // namespace

void BuildRoomLights(RoomKit& /*kit*/, RoomMesh& decor, RoomMesh& bulbs) {
  for (glm::vec2 at : kChandeliers) Chandelier(decor, bulbs, at);
}

}  // namespace scenes
