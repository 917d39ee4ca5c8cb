// The four walls: lilac stripes over a pink wainscot, arched windows in pink frames, a white
// cornice with a scalloped valance, and the arched entrance in the +x wall with a velvet rope
// across it. Each wall is one mesh and one renderer with its colliders, and turns see-through
// while it stands between the camera and the player.
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/color.h"
#include "salon/map/switch_transparent_material.h"
#include "scenes/places/places.h"
#include "scenes/salon/room_parts.h"

namespace scenes {
namespace {

constexpr float kStripe = 0.6f;
constexpr float kWainscot = 1.1f;
constexpr float kCornice = 6.95f;
constexpr float kScallop = 0.32f;
constexpr float kWindowWidth = 2.4f, kWindowSill = 1.4f, kWindowSpring = 4.4f;  // the window's round top starts there
constexpr float kArchPitch = 4;
constexpr float kDoorSpring = 3.4f;
constexpr float kSeeThroughAlpha = 0.28f;

// A wall in its own frame: x along it, y up, the room toward -z, its inner face at z = 0.
struct WallPlan {
  const char* name;
  glm::vec3 origin;       // the middle of its foot, world
  glm::vec3 along, into;  // world directions of local +x and of local -z (into the room)
  float length;
  std::vector<float> windows;  // local x of each window
  bool door;
};

std::vector<float> Windows(float first, float last) {
  std::vector<float> at;
  for (float x = first; x <= last + 0.01f; x += kArchPitch) at.push_back(x);
  return at;
}

// A panel facing into the room between two heights, `out` in front of the wall.
void Panel(RoomMesh& m, float x0, float x1, float y0, float y1, float out, glm::vec4 colour) {
  m.Quad({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, -out}, {0, (y1 - y0) * 0.5f, 0}, {(x1 - x0) * 0.5f, 0, 0}, colour);
}

void Stripes(RoomMesh& m, float x0, float x1, float y0, float y1) {
  const glm::vec4 light = engine::Rgb(0xf5ebff), deep = engine::Rgb(0xe4d0fa);
  int n = 0;
  for (float x = x0; x < x1 - 0.001f; x += kStripe, ++n) Panel(m, x, std::min(x + kStripe, x1), y0, y1, 0, n % 2 ? deep : light);
}

void Window(RoomMesh& m, float x) {
  const glm::vec4 glass = engine::Rgb(0xb3ede6), shine = engine::Rgb(0xdcfaf5), frame = engine::Rgb(0xff8fbf);
  const float h = kWindowSpring - kWindowSill;
  m.ArchPanel({x, kWindowSill, -0.02f}, kWindowWidth, h, glass, 10);
  m.ArchPanel({x - 0.35f, kWindowSill + h * 0.45f, -0.03f}, 0.5f, h * 0.35f, shine, 6);
  m.ArchFrame({x, kWindowSill, 0}, kWindowWidth, h, 0.32f, 0.16f, frame, 10);
  m.Box({x, kWindowSill + h * 0.5f + 0.3f, -0.05f}, {0.09f, h + 0.6f + kWindowWidth * 0.5f, 0.06f}, engine::Rgb(0xffffff));
  m.Box({x, kWindowSill + h * 0.62f, -0.05f}, {kWindowWidth, 0.09f, 0.06f}, engine::Rgb(0xffffff));
  m.Box({x, kWindowSill - 0.06f, -0.12f}, {kWindowWidth + 0.9f, 0.12f, 0.24f}, engine::Rgb(0xffffff));
}

// The entrance: an open arch, the wall filled in round its top, a gold frame.
void Door(RoomMesh& m) {
  const float r = kDoorHalfWidth, top = kDoorSpring + r;
  const glm::vec4 wall = engine::Rgb(0xf5ebff);
  constexpr int kSteps = 12;
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = glm::pi<float>() * float(i) / kSteps, a1 = glm::pi<float>() * float(i + 1) / kSteps;
    const glm::vec3 p0{std::cos(a0) * r, kDoorSpring + std::sin(a0) * r, 0}, p1{std::cos(a1) * r, kDoorSpring + std::sin(a1) * r, 0};
    m.Poly4(p0, p1, {p1.x, top, 0}, {p0.x, top, 0}, {0, 0, -1}, wall);
  }
  m.ArchFrame({0, 0, 0}, 2 * r, kDoorSpring, 0.4f, 0.22f, engine::Rgb(0xffd23f), kSteps);
  m.ArchFrame({0, 0, -0.06f}, 2 * r + 0.8f, kDoorSpring, 0.16f, 0.2f, engine::Rgb(0xff6fa8), kSteps);
}

// The velvet rope across the entrance: two gold posts and a sagging pink rope.
void Rope(RoomMesh& m) {
  const float post = kDoorHalfWidth - 0.25f;
  for (float x : {-post, post}) {
    m.Cylinder({x, 0, -0.4f}, 0.16f, 0.12f, 0.08f, engine::Rgb(0xe0a800), 10);
    m.Cylinder({x, 0.08f, -0.4f}, 0.05f, 0.05f, 1.0f, engine::Rgb(0xffd23f), 8);
    m.Ellipsoid({x, 1.12f, -0.4f}, glm::vec3(0.09f), engine::Rgb(0xffd23f), 4, 8);
  }
  constexpr int kLinks = 8;
  for (int i = 0; i < kLinks; ++i) {
    const auto sag = [&](int k) {
      const float t = float(k) / kLinks, x = -post + t * 2 * post;
      return glm::vec3(x, 1.05f - 0.35f * std::sin(t * glm::pi<float>()), -0.4f);
    };
    const glm::vec3 a = sag(i), b = sag(i + 1), mid = (a + b) * 0.5f, half = (b - a) * 0.5f;
    m.Quad(mid, half, {0, 0.05f, 0}, engine::Rgb(0xd6336c));
    m.Quad(mid, {0, 0.05f, 0}, half, engine::Rgb(0xd6336c));
  }
}

void Pelmet(RoomMesh& m, float length) {
  m.Box({0, (kCornice + kWallHeight) * 0.5f, -0.15f}, {length, kWallHeight - kCornice, 0.3f}, engine::Rgb(0xffffff));
  m.Box({0, kCornice + 0.05f, -0.34f}, {length, 0.1f, 0.08f}, engine::Rgb(0xffd23f));
  const glm::mat4 frame = m.place;
  for (float x = -length * 0.5f + kScallop; x < length * 0.5f; x += 2 * kScallop) {
    // A half disc hanging from the cornice: an arch turned upside down.
    m.place = glm::scale(glm::translate(frame, {x, kCornice, -0.32f}), {1, -1, 1});
    m.ArchPanel({0, 0, 0}, 2 * kScallop, 0.02f, engine::Rgb(0xff7fb0), 4);
  }
  m.place = frame;
}

void Wall(RoomKit& kit, const WallPlan& plan, const std::vector<std::shared_ptr<engine::Material>>& seeThrough) {
  RoomMesh m(plan.name, kit.atlas.white);
  const glm::vec3 out = -plan.into;  // local +z
  m.place = glm::mat4(glm::vec4(plan.along, 0), glm::vec4(0, 1, 0, 0), glm::vec4(out, 0), glm::vec4(plan.origin, 1));
  const float half = plan.length * 0.5f, doorTop = kDoorSpring + kDoorHalfWidth;
  if (plan.door) {
    Stripes(m, -half, -kDoorHalfWidth, kWainscot, kCornice);
    Stripes(m, kDoorHalfWidth, half, kWainscot, kCornice);
    Stripes(m, -kDoorHalfWidth, kDoorHalfWidth, doorTop, kCornice);
    Door(m);
    Rope(m);
  } else {
    Stripes(m, -half, half, kWainscot, kCornice);
  }
  for (float side : {-1.f, 1.f}) {
    const float x0 = plan.door ? side * kDoorHalfWidth : 0, x1 = side * half;
    Panel(m, std::min(x0, x1), std::max(x0, x1), 0, kWainscot, 0, engine::Rgb(0xffc7dc));
    const float c = (x0 + x1) * 0.5f, w = std::abs(x1 - x0);
    m.Box({c, kWainscot, -0.05f}, {w, 0.12f, 0.1f}, engine::Rgb(0xffffff));
    m.Box({c, 0.1f, -0.03f}, {w, 0.2f, 0.06f}, engine::Rgb(0xffffff));
  }
  for (float x : plan.windows) Window(m, x);
  Pelmet(m, plan.length);
  m.Box({0, kWallHeight + 0.05f, kWallThickness * 0.5f}, {plan.length + 2 * kWallThickness, 0.1f, kWallThickness},
        engine::Rgb(0xd9c2f0));

  auto& wall = AddRoomMesh(kit.room, plan.name, m.Finish(), kit.solid);
  auto& renderer = *wall.GetComponent<engine::MeshRenderer>();
  auto& see = wall.AddComponent<SwitchTransparentMaterial>();
  see.mesh = &renderer;
  see.originalMaterial = renderer.materials;
  see.transparentMaterial = seeThrough;

  // Colliders: the wall's slab, the door's two sides and lintel, and the rope across it.
  const auto box = [&](float x0, float x1, float y0, float y1, float z0, float z1) {
    const glm::vec3 c = glm::vec3(m.place * glm::vec4((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f, 1));
    const glm::vec3 size = glm::abs(plan.along) * (x1 - x0) + glm::vec3(0, y1 - y0, 0) + glm::abs(out) * (z1 - z0);
    AddRoomCollider(wall, c, size);
  };
  if (plan.door) {
    box(-half, -kDoorHalfWidth, 0, kWallHeight, 0, kWallThickness);
    box(kDoorHalfWidth, half, 0, kWallHeight, 0, kWallThickness);
    box(-kDoorHalfWidth, kDoorHalfWidth, doorTop - 0.5f, kWallHeight, 0, kWallThickness);
    box(-kDoorHalfWidth, kDoorHalfWidth, 0, 1.2f, -0.55f, kWallThickness);
  } else {
    box(-half, half, 0, kWallHeight, 0, kWallThickness);
  }
}

}  // namespace

void BuildRoomWalls(RoomKit& kit) {
  auto seeThrough = std::make_shared<engine::Material>(*kit.solid);
  seeThrough->name = "SalonWallSeeThrough";
  seeThrough->baseColor.a = kSeeThroughAlpha;
  seeThrough->transparency = engine::Transparency::Blend;
  const std::vector<std::shared_ptr<engine::Material>> see{seeThrough};
  const float x = kSalonFloor.max.x, z = kSalonFloor.max.y;
  const WallPlan plans[] = {
      {"wallNorth", {0, 0, z}, {1, 0, 0}, {0, 0, -1}, 2 * x, Windows(-11, 13), false},
      {"wallSouth", {0, 0, -z}, {-1, 0, 0}, {0, 0, 1}, 2 * x, Windows(-13, 11), false},
      {"wallWest", {-x, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2 * z, Windows(-10, 10), false},
      {"wallEast", {x, 0, 0}, {0, 0, -1}, {-1, 0, 0}, 2 * z, {-9, -5, 5, 9}, true},
  };
  for (const WallPlan& plan : plans) Wall(kit, plan, see);
}

}  // namespace scenes
