// The chain solver's pushes for the cloth between points: a link between two joints and the patch
// between two rows, each with its corners clear of a collider that pokes through between them.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/cloth/chain_solver.h"

namespace {

using engine::cloth::Capsule;
using engine::cloth::MakeCapsule;
using engine::cloth::SurfaceDistance;

constexpr float kRadius = 0.01f;

// The least distance from the collider's surface of the points along p-q.
float Clearance(const Capsule& c, glm::vec3 p, glm::vec3 q) {
  float least = 1e9f;
  for (int i = 0; i <= 100; ++i) least = std::min(least, SurfaceDistance(c, glm::mix(p, q, float(i) / 100)));
  return least;
}

// The same across a patch: rows a0-b0 above, a1-b1 below.
float Clearance(const Capsule& c, glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1) {
  float least = 1e9f;
  for (int i = 0; i <= 20; ++i) {
    const float t = float(i) / 20;
    least = std::min(least, Clearance(c, glm::mix(a0, a1, t), glm::mix(b0, b1, t)));
  }
  return least;
}

// A shin across a link whose two ends are well outside it, where it crosses the middle, near one
// end, and with that end held.
TEST(ChainSolver, ALinkIsPushedClearWhereAColliderCrossesIt) {
  struct Case {
    const char* name;
    float across;  // where the shin crosses, along the link
    bool pinned;
  };
  for (const Case& c : {Case{"middle", 0.5f, false}, Case{"near p", 0.2f, false}, Case{"near q, p held", 0.7f, true}}) {
    SCOPED_TRACE(c.name);
    glm::vec3 p(0, 0, 0), q(0.2f, 0, 0);
    const glm::vec3 heldP = p;
    const float x = 0.2f * c.across;
    const Capsule shin = MakeCapsule({x, -0.1f, -0.02f}, {x, 0.1f, -0.02f}, 0.04f);
    ASSERT_LT(Clearance(shin, p, q), -0.01f) << "the shin pokes through the link";
    ASSERT_GT(std::min(SurfaceDistance(shin, p), SurfaceDistance(shin, q)), 0.f) << "but not at its ends";
    EXPECT_TRUE(engine::cloth::PushSegmentOut(p, q, kRadius, std::span(&shin, 1), c.pinned));
    EXPECT_GT(Clearance(shin, p, q), kRadius * 0.8f);
    if (c.pinned) {
      EXPECT_EQ(p, heldP);
    }
    EXPECT_GT(glm::length(q - glm::vec3(0.2f, 0, 0)), 0.f);
  }
}

// A toe tip through a patch of skirt off its middle, between four corners that are all clear of it.
TEST(ChainSolver, APatchIsPushedClearWhereAColliderPokesThroughIt) {
  glm::vec3 a0(0, 0.2f, 0), b0(0.2f, 0.2f, 0), a1(0, 0, 0), b1(0.2f, 0, 0);
  const Capsule toe = MakeCapsule({0.14f, 0.06f, -0.1f}, {0.14f, 0.06f, -0.015f}, 0.035f);
  ASSERT_LT(Clearance(toe, a0, b0, a1, b1), -0.015f);
  for (const glm::vec3& corner : {a0, b0, a1, b1}) ASSERT_GT(SurfaceDistance(toe, corner), 0.f);
  for (int sweep = 0; sweep < 3; ++sweep) engine::cloth::PushPatchOut(a0, b0, a1, b1, false, kRadius, std::span(&toe, 1));
  // Clear at the points it samples; between them, within half the cloth's own thickness.
  EXPECT_GT(Clearance(toe, a0, b0, a1, b1), -kRadius / 2) << "the toe pushes the cloth ahead of it";
}

}  // namespace
