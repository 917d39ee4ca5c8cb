// Rays and sphere casts: the nearest hit and every hit, layers and triggers filtered out, a
// body's shape following its colliders as they are switched, and floors made from meshes.

#include <gtest/gtest.h>

#include "engine/physics/physics_queries.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "physics_fixture.h"

namespace {

using engine::Collider;
using engine::QueryTriggers;
using engine::Raycast;
using engine::RaycastAll;

constexpr int kWallLayer = 3;

class QueryTest : public PhysicsTest {
 protected:
  // Along +x from the origin: a wall at 2 (layer 3), a trigger zone at 4, a wall at 6.
  void SetUp() override {
    PhysicsTest::SetUp();
    near = &Box("Near", {2, 0, 0}, {0.2f, 2, 2});
    near->Owner().SetLayer(kWallLayer);
    zone = &Box("Zone", {4, 0, 0}, {0.2f, 2, 2}, true);
    far = &Box("Far", {6, 0, 0}, {0.2f, 2, 2});
    Frames(1);
  }
  static std::vector<Collider*> Hit(const std::vector<engine::PhysicsHit>& hits) {
    std::vector<Collider*> out;
    for (const auto& h : hits) out.push_back(h.collider);
    return out;
  }
  Collider *near = nullptr, *zone = nullptr, *far = nullptr;
};

TEST_F(QueryTest, ARayFindsTheNearestColliderWithItsPointNormalAndDistance) {
  const auto hit = Raycast({0, 0, 0}, {5, 0, 0}, 10);  // the direction need not be a unit one
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_NEAR(hit->distance, 1.9f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 1.9f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.f, 1e-3f);
  EXPECT_FALSE(Raycast({0, 0, 0}, {1, 0, 0}, 1.5f));     // too short
  EXPECT_FALSE(Raycast({0, 0, 0}, {-1, 0, 0}, 10));      // nothing behind
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, 0}, 10));       // no direction
}

TEST_F(QueryTest, LayersAndTriggersFilterTheHits) {
  EXPECT_EQ(Hit(RaycastAll({0, 0, 0}, {1, 0, 0}, 10)), (std::vector<Collider*>{near, zone, far}));
  EXPECT_EQ(Hit(RaycastAll({0, 0, 0}, {1, 0, 0}, 10, engine::kAllLayers, QueryTriggers::Ignore)), (std::vector<Collider*>{near, far}));
  EXPECT_EQ(Hit(RaycastAll({0, 0, 0}, {1, 0, 0}, 10, 1u << kWallLayer)), (std::vector<Collider*>{near}));
  EXPECT_EQ(Raycast({0, 0, 0}, {1, 0, 0}, 10, ~(1u << kWallLayer))->collider, zone);
  near->SetEnabled(false);
  EXPECT_EQ(Raycast({0, 0, 0}, {1, 0, 0}, 10)->collider, zone);
}

TEST_F(QueryTest, ASphereCastTouchesWhatARayWouldPassBeside) {
  const glm::vec3 above{0, 1.3f, 0};  // the walls reach up to 1
  EXPECT_FALSE(Raycast(above, {1, 0, 0}, 10));
  const auto hit = engine::SphereCast(above, 0.5f, {1, 0, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_NEAR(hit->distance, 1.9f - std::sqrt(0.5f * 0.5f - 0.3f * 0.3f), 0.02f);  // grazing the top edge
  EXPECT_FALSE(engine::SphereCast(above, 0.2f, {1, 0, 0}, 10));
}

TEST_F(QueryTest, ABodyIsHitOnTheColliderThatIsSwitchedOn) {
  // A seated and a standing shape on one body, as a contestant has; one is on at a time.
  engine::SceneObject& o = W().CreateObject("Sitter");
  o.GetTransform().SetPosition({0, 0, 5});
  auto& body = o.AddComponent<engine::RigidBody>();
  body.kinematic = true;
  engine::SceneObject& seated = W().CreateObject("Seated", &o);
  auto& sit = seated.AddComponent<engine::BoxCollider>();
  sit.center = {0, 0.4f, 0};
  sit.size = {1, 0.8f, 1};
  sit.SetEnabled(false);
  engine::SceneObject& standing = W().CreateObject("Standing", &o);
  auto& stand = standing.AddComponent<engine::CapsuleCollider>();
  stand.center = {0, 1, 0};
  Frames(2);
  const glm::vec3 from{0, 1.5f, 0}, along{0, 0, 1};
  EXPECT_EQ(Raycast(from, along, 10)->collider, &stand);
  stand.SetEnabled(false);
  sit.SetEnabled(true);
  Frames(2);
  EXPECT_FALSE(Raycast(from, along, 10));
  EXPECT_EQ(Raycast({0, 0.5f, 0}, along, 10)->collider, &sit);
  body.Teleport({0, 0, 8});  // the shape moves with the body
  EXPECT_NEAR(Raycast({0, 0.5f, 0}, along, 10)->distance, 7.5f, 1e-3f);
  stand.SetEnabled(true);  // both on: each hit names its own part of the body
  EXPECT_EQ(Raycast(from, along, 10)->collider, &stand);
  EXPECT_EQ(Raycast({0, 0.3f, 0}, along, 10)->collider, &sit);
}

TEST_F(QueryTest, AMeshColliderTakesItsRenderersTrianglesAndHoldsABody) {
  auto mesh = std::make_shared<engine::Mesh>("Ramp");
  mesh->positions = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  mesh->Changed();
  engine::SceneObject& ground = W().CreateObject("Ground");
  ground.GetTransform().SetPosition({0, 10, 20});
  ground.AddComponent<engine::MeshRenderer>().mesh = mesh;
  auto& collider = ground.AddComponent<engine::MeshCollider>();
  Frames(1);
  const auto hit = Raycast({1, 15, 21}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &collider);
  EXPECT_NEAR(hit->point.y, 10.f, 1e-3f);
  engine::RigidBody& ball = Ball("Ball", {0, 12, 20});
  Seconds(2);
  EXPECT_NEAR(ball.Position().y, 10.5f, 0.05f);
}

}  // namespace
