// A salon-sized level (a 40 x 30 room with walls, two rows of booths, four stations and a
// runway): the build time is logged, and a walk from the door to the far corner goes round it all.

#include <chrono>
#include <iostream>

#include <gtest/gtest.h>

#include "nav_fixture.h"

namespace {

TEST_F(NavTest, SalonSizedMeshBuildsAndIsCrossed) {
  engine::SceneObject& salon = W().CreateObject("Salon");
  auto Put = [&](glm::vec3 size, glm::vec3 at) {
    engine::SceneObject& o = W().CreateObject("Piece", &salon);
    o.GetTransform().SetPosition(at + glm::vec3(0, size.y * 0.5f, 0));
    o.AddComponent<engine::MeshRenderer>().mesh = engine::MakeBox(size);
  };
  engine::SceneObject& floor = W().CreateObject("Floor", &salon);
  floor.AddComponent<engine::MeshRenderer>().mesh = engine::MakePlane({40, 30});
  Put({40, 3, 0.2f}, {0, 0, 15});
  Put({40, 3, 0.2f}, {0, 0, -15});
  Put({0.2f, 3, 30}, {20, 0, 0});
  Put({0.2f, 3, 30}, {-20, 0, 0});
  for (int i = 0; i < 12; ++i) {  // booths
    Put({1.5f, 2, 1.5f}, {-16.5f + 3 * i, 0, 6});
    Put({1.5f, 2, 1.5f}, {-16.5f + 3 * i, 0, -6});
  }
  for (int i = 0; i < 4; ++i) Put({3, 2.5f, 2}, {-12 + 8 * i, 0, 12});  // stations
  Put({3, 0.3f, 10}, {0, 0, -10});  // the runway: a step up, too high to climb
  engine::NavSurface& big = salon.AddComponent<engine::NavSurface>();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(big.Build());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "salon navigation mesh: " << big.Mesh()->PolygonCount() << " polygons built in " << ms
            << " ms (" << big.BuildMilliseconds() << " ms in the build)\n";
  RecordProperty("salon_build_ms", std::to_string(ms));
  EXPECT_EQ(engine::CurrentNavMesh(), big.Mesh().get()) << "the last build is the one in use";

  const engine::NavPath path = big.Mesh()->FindPath({-18, 0, -13}, {18, 0, 13});
  ASSERT_EQ(path.status, engine::PathStatus::Complete);
  EXPECT_NEAR(path.corners.back().x, 18, 0.05f);
  engine::NavAgent& agent = AddAgent("Bot", {-18, 0, -13});
  agent.speed = 5;
  ASSERT_TRUE(agent.SetDestination({18, 0, 13}));
  EXPECT_TRUE(Until([&] { return agent.Reached(); }, 30));
}

}  // namespace
