#pragma once
// A small level made in code for the navigation tests: a 20 x 20 floor around the origin and a
// wall block 1 wide, 2 tall and 8 deep across its middle (x from -0.5 to 0.5, z from -4 to 4), so
// that the way from one side to the other goes round either end of it.

#include <glm/vec3.hpp>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

class NavTest : public EngineTest {
 protected:
  static constexpr float kHalfFloor = 10.0f;
  static constexpr glm::vec3 kBlockMin{-0.5f, 0, -4}, kBlockMax{0.5f, 2, 4};

  // Builds the level under a surface (in its first frame, so one frame is stepped).
  void SetUp() override {
    EngineTest::SetUp();
    level = &W().CreateObject("Level");
    AddMesh("Floor", engine::MakePlane({2 * kHalfFloor, 2 * kHalfFloor}), {0, 0, 0});
    AddMesh("Block", engine::MakeBox(kBlockMax - kBlockMin), (kBlockMin + kBlockMax) * 0.5f);
    surface = &level->AddComponent<engine::NavSurface>();
    Frames(1);
    ASSERT_NE(engine::CurrentNavMesh(), nullptr);
  }
  engine::SceneObject& AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at) {
    engine::SceneObject& o = W().CreateObject(name, level);
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
    return o;
  }
  engine::NavAgent& AddAgent(const char* name, glm::vec3 at) {
    engine::SceneObject& o = W().CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o.AddComponent<engine::NavAgent>();
  }
  const engine::NavMesh& Mesh() const { return *engine::CurrentNavMesh(); }
  // How far `p` is inside the block's footprint grown by `margin` (negative: outside).
  static float Inside(glm::vec3 p, float margin) {
    const float dx = std::min(p.x - (kBlockMin.x - margin), (kBlockMax.x + margin) - p.x);
    const float dz = std::min(p.z - (kBlockMin.z - margin), (kBlockMax.z + margin) - p.z);
    return std::min(dx, dz);
  }
  // Steps frames until `done` or `seconds` have passed; whether it became true.
  template <class F>
  bool Until(F done, double seconds) {
    for (int i = 0; i < int(seconds * 61); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  engine::SceneObject* level = nullptr;
  engine::NavSurface* surface = nullptr;
};
