/*
 * Keeps the navigation ground as one named object under the world root and hangs undrawn meshes
 * beneath it. Both adders shape a RoomMesh, then pass it to AddNavMesh, which asks NavGround for
 * the parent. The first such call therefore also creates and configures the surface, and later
 * ones find it by name.
 */
#include "scenes/salon/room_nav.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/salon/room_mesh.h"

namespace scenes {
namespace {

constexpr const char* kNavGroundName = "navGround";
// Must stay between maxClimb and agentHeight below: 0.3 < 1.0 < 1.8. A lower roof could be stepped
// onto, a higher one walked under.
constexpr float kBlockRoof = 1.0f;  // under the agents' height, over their step

void AddNavMesh(engine::SceneObject& world, const char* name, std::shared_ptr<engine::Mesh> mesh) {
  auto& piece = engine::CreateObject(name, &NavGround(world));
  piece.SetLayer(kNavLayer);
  piece.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
}

}  // namespace

engine::SceneObject& NavGround(engine::SceneObject& world) {
  for (engine::SceneObject* child : world.Children())
    if (child->Name() == kNavGroundName) return *child;
  auto& ground = engine::CreateObject(kNavGroundName, &world);
  ground.SetLayer(kNavLayer);
  auto& surface = ground.AddComponent<engine::NavSurface>();
  // A bit mask, not a layer number, so it has to name the layer AddNavMesh gives its pieces.
  surface.layers = 1u << kNavLayer;
  surface.settings.agentRadius = 0.35f;  // a contestant's shoulders
  surface.settings.agentHeight = 1.8f;
  surface.settings.cellSize = 0.1f;
  surface.settings.maxClimb = 0.3f;
  return ground;
}

void AddNavFloor(engine::SceneObject& world, Area area, float y) {
  RoomMesh mesh("NavFloor", {});
  const glm::vec2 c = (area.min + area.max) * 0.5f, h = (area.max - area.min) * 0.5f;
  // The order of the half axes sets the facing: z cross x points up. The block's roof passes x
  // first and so faces down.
  mesh.Quad({c.x, y - kNavSink, c.y}, {0, 0, h.y}, {h.x, 0, 0}, glm::vec4(1));
  AddNavMesh(world, "navFloor", mesh.Finish());
}

void AddNavBlock(engine::SceneObject& world, glm::vec3 centre, glm::vec2 size, float yaw) {
  RoomMesh mesh("NavBlock", {});
  mesh.place = glm::rotate(glm::translate(glm::mat4(1), centre), glm::radians(yaw), glm::vec3(0, 1, 0));
  const glm::vec2 h = size * 0.5f;
  // Both the middle and the half height of each side, so the sides run from 0 to 1.0 above
  // centre.y.
  const float roof = kBlockRoof * 0.5f;
  // A roof facing down (nobody can stand on it), and its four sides.
  mesh.Quad({0, kBlockRoof, 0}, {h.x, 0, 0}, {0, 0, h.y}, glm::vec4(1));
  mesh.Quad({h.x, roof, 0}, {0, roof, 0}, {0, 0, h.y}, glm::vec4(1));
  mesh.Quad({-h.x, roof, 0}, {0, 0, h.y}, {0, roof, 0}, glm::vec4(1));
  mesh.Quad({0, roof, h.y}, {h.x, 0, 0}, {0, roof, 0}, glm::vec4(1));
  mesh.Quad({0, roof, -h.y}, {0, roof, 0}, {h.x, 0, 0}, glm::vec4(1));
  AddNavMesh(world, "navBlock", mesh.Finish());
}

}  // namespace scenes
