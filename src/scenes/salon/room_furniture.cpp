// What stands on the floor round the walls: potted topiaries and leafy plants, and pink sofas in
// the entrance corners. Each is solid (a collider) and carved out of the walkable ground.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/ui/graphics/color.h"
#include "scenes/salon/room_nav.h"
#include "scenes/salon/room_parts.h"

namespace scenes {
namespace {

constexpr float kPotRadius = 0.45f;
constexpr float kClearance = 0.15f;  // footprints are a little larger than what stands there

void Pot(RoomMesh& m, glm::vec3 at, glm::vec4 colour) {
  m.Cylinder(at, kPotRadius * 0.75f, kPotRadius, 0.7f, colour, 12);
  m.Cylinder(at + glm::vec3(0, 0.62f, 0), kPotRadius + 0.04f, kPotRadius + 0.04f, 0.14f, engine::Rgb(0xffffff), 12);
  m.Disc(at + glm::vec3(0, 0.72f, 0), kPotRadius - 0.02f, engine::Rgb(0x8a5a44), 10);
}

// A ball tree with pink blossoms.
void Topiary(RoomMesh& m, glm::vec3 at) {
  Pot(m, at, engine::Rgb(0xff9cc6));
  m.Cylinder(at + glm::vec3(0, 0.7f, 0), 0.06f, 0.05f, 0.8f, engine::Rgb(0xa0704f), 6);
  const glm::vec3 ball = at + glm::vec3(0, 1.85f, 0);
  m.Ellipsoid(ball, glm::vec3(0.62f), engine::Rgb(0x4cc98a), 6, 10);
  for (int i = 0; i < 7; ++i) {
    const float a = float(i) * 2.4f, y = 0.45f - 0.13f * float(i);
    const glm::vec3 d = glm::normalize(glm::vec3(std::cos(a), y, std::sin(a)));
    m.Ellipsoid(ball + d * 0.6f, glm::vec3(0.1f), engine::Rgb(i % 2 ? 0xff6fa8 : 0xffffff), 3, 5);
  }
}

// A leafy plant: leaves fanning out of a mint pot.
void Leafy(RoomMesh& m, glm::vec3 at) {
  Pot(m, at, engine::Rgb(0x8fe3cf));
  for (int i = 0; i < 7; ++i) {
    const float a = float(i) * glm::two_pi<float>() / 7, lean = 0.25f + 0.1f * float(i % 2);
    const glm::vec3 d{std::cos(a), 0, std::sin(a)};
    const glm::mat4 keep = m.place;
    m.place = glm::translate(keep, at + glm::vec3(0, 1.25f, 0) + d * lean);
    m.place = glm::rotate(m.place, -a, glm::vec3(0, 1, 0));
    m.place = glm::rotate(m.place, 0.7f, glm::vec3(0, 0, 1));
    m.Ellipsoid({0, 0, 0}, {0.16f, 0.55f, 0.07f}, engine::Rgb(i % 2 ? 0x3fbf7f : 0x5fd69a), 4, 6);
    m.place = keep;
  }
}

// A loveseat facing `yaw` (degrees; 0 faces +z).
void Sofa(RoomMesh& m, glm::vec3 at, float yaw) {
  const glm::mat4 keep = m.place;
  m.place = glm::rotate(glm::translate(keep, at), glm::radians(-yaw), glm::vec3(0, 1, 0));
  const glm::vec4 pink = engine::Rgb(0xff8fbf), deep = engine::Rgb(0xf06aa5);
  m.Box({0, 0.25f, 0}, {2.4f, 0.3f, 0.9f}, deep);
  m.Box({0, 0.47f, 0.05f}, {2.0f, 0.16f, 0.78f}, pink);
  m.Box({0, 0.85f, -0.38f}, {2.4f, 0.9f, 0.22f}, pink);
  for (float x : {-1.1f, 1.1f}) m.Box({x, 0.55f, 0}, {0.26f, 0.5f, 0.9f}, deep);
  for (float x : {-0.55f, 0.55f}) m.Ellipsoid({x, 0.95f, -0.26f}, {0.05f, 0.05f, 0.03f}, engine::Rgb(0xffffff), 3, 5);
  for (float x : {-1.05f, 1.05f})
    for (float z : {-0.35f, 0.35f}) m.Cylinder({x, 0, z}, 0.05f, 0.06f, 0.1f, engine::Rgb(0xffd23f), 6);
  m.place = keep;
}

void Solid(RoomKit& kit, const char* name, glm::vec3 at, glm::vec2 size, float height, float yaw = 0) {
  auto& o = engine::CreateObject(name, &kit.room);
  o.GetTransform().SetPosition(at);
  o.GetTransform().SetEulerAngles({0, yaw, 0});
  AddRoomCollider(o, at + glm::vec3(0, height * 0.5f, 0), {size.x, height, size.y});
  AddNavBlock(kit.world, at, size + 2 * kClearance, yaw);
}

}  // namespace

void BuildRoomFurniture(RoomKit& kit, RoomMesh& decor) {
  const float ex = kSalonFloor.max.x - 0.75f, nz = kSalonFloor.max.y - 0.75f;
  const glm::vec2 pot{2 * kPotRadius, 2 * kPotRadius};
  // Beside the entrance, inside the room.
  for (float z : {-(kDoorHalfWidth + 0.9f), kDoorHalfWidth + 0.9f}) {
    Topiary(decor, {ex, 0, z});
    Solid(kit, "plant", {ex, 0, z}, pot, 2.5f);
  }
  // The entrance corners: a sofa along the long wall and a plant in the corner.
  for (float side : {-1.f, 1.f}) {
    Leafy(decor, {ex, 0, side * nz});
    Solid(kit, "plant", {ex, 0, side * nz}, pot, 1.8f);
    const glm::vec3 sofa{11.6f, 0, side * (kSalonFloor.max.y - 0.7f)};
    Sofa(decor, sofa, side > 0 ? 180 : 0);
    Solid(kit, "sofa", sofa, {2.4f, 0.9f}, 1.3f);
  }
  // Between the north and south departments and the station corners.
  for (float side : {-1.f, 1.f}) {
    const glm::vec3 at{-7.8f, 0, side * nz};
    Leafy(decor, at);
    Solid(kit, "plant", at, pot, 1.8f);
  }
}

}  // namespace scenes
