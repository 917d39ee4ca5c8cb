// Agents on the floor with a wall block: they walk round it, arrive and hold still, keep apart,
// stop and resume, warp, follow a hand move, and wait for a mesh that is not there yet.

#include <cmath>

#include <gtest/gtest.h>

#include "nav_fixture.h"

namespace {

using engine::NavAgent;

// Taken from the default settings, so the clearances below follow a change of the default radius.
constexpr float kRadius = engine::NavMeshSettings{}.agentRadius;

glm::vec3 At(const NavAgent& a) { return a.GetTransform().Position(); }
// Leaves height out, so small steps up or down on the mesh do not count as speed or distance.
float Flat(glm::vec3 v) { return std::hypot(v.x, v.z); }

TEST_F(NavTest, AnAgentWalksRoundTheBlockArrivesAndHoldsStill) {
  for (float stopping : {0.0f, 1.5f}) {
    SCOPED_TRACE(testing::Message() << "stopping distance " << stopping);
    NavAgent& agent = AddAgent("Walker", {-5, 0, 0});
    agent.stoppingDistance = stopping;
    agent.speed = 4;
    const glm::vec3 goal{5, 0, 0};
    ASSERT_TRUE(agent.SetDestination(goal));
    // Setting a destination only files the request. Until a path is found it is pending and the
    // distance left is infinite.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_TRUE(std::isinf(agent.RemainingDistance())) << "nothing is known of the path yet";
    EXPECT_FALSE(agent.Reached());

    float topSpeed = 0, lastLeft = 1e9f;
    bool facedAhead = false;
    // The checks inside run before each frame until arrival, for at most 610 frames (10 * 61).
    const bool reached = Until([&] {
      if (agent.Reached()) return true;
      // The agent's centre may come up to 0.25 closer to the block than its radius.
      EXPECT_LT(Inside(At(agent), kRadius - 0.25f), 0) << "walked into the block at " << At(agent).x << ", " << At(agent).z;
      const glm::vec3 v = agent.Velocity();
      topSpeed = std::max(topSpeed, Flat(v));
      // Facing is judged only above speed 2, half the full speed, so the turn at the start does
      // not count. The speed test comes first and also keeps the division away from zero. 0.95 is
      // about 18 degrees.
      if (Flat(v) > 2 && glm::dot(agent.GetTransform().Forward(), v / glm::length(v)) > 0.95f) facedAhead = true;
      // Skipped while pending, when the distance is infinite and would fail the shrinking check.
      if (!agent.PathPending()) {
        EXPECT_LT(agent.RemainingDistance(), lastLeft + 0.05f) << "the path left only shrinks";
        lastLeft = agent.RemainingDistance();
      }
      return false;
    }, 10);
    ASSERT_TRUE(reached);
    EXPECT_GT(lastLeft, 0) << "the path was measured on the way";
    EXPECT_LE(topSpeed, agent.speed + 0.01f);
    // It must get past 3.2 of its 4, so creeping all the way does not pass.
    EXPECT_GT(topSpeed, agent.speed * 0.8f);
    EXPECT_TRUE(facedAhead) << "it turns to face where it walks";
    const float off = glm::distance(At(agent), goal);
    EXPECT_LE(off, stopping + NavAgent::kArrive + 0.1f);
    EXPECT_LE(agent.RemainingDistance(), std::max(stopping, NavAgent::kArrive));
    // Held: it slows to a stand and stays there.
    Seconds(1.5);
    // Sampled after 1.5 seconds of braking; from here on it may not drift.
    const glm::vec3 stood = At(agent);
    Seconds(1);
    EXPECT_LT(glm::distance(At(agent), stood), 0.01f);
    EXPECT_LT(Flat(agent.Velocity()), 0.01f);
    EXPECT_LE(glm::distance(At(agent), goal), stopping + 0.5f) << "braking carried it on only a little";
    EXPECT_TRUE(agent.Reached());
    // The next round starts another agent on the same spot, so the old one is removed and a frame
    // stepped first, or the two would push each other apart.
    engine::Destroy(agent.Owner());
    Frames(1);
  }
}

// z = -7 is beyond the block's end at -4, so both have a clear straight way and meet near the
// middle. Their lines are only 0.1 apart, so one has to give way.
TEST_F(NavTest, TwoAgentsWalkingAtEachOtherNeverOverlap) {
  NavAgent& a = AddAgent("A", {-6, 0, -7});
  NavAgent& b = AddAgent("B", {6, 0, -7.1f});
  Frames(1);
  ASSERT_TRUE(a.SetDestination({6, 0, -7}));
  ASSERT_TRUE(b.SetDestination({-6, 0, -7}));
  float closest = 1e9f;
  const bool both = Until([&] {
    // Measured before every frame, so a brief overlap in passing is caught too.
    closest = std::min(closest, Flat(At(a) - At(b)));
    return a.Reached() && b.Reached();
  }, 15);
  EXPECT_TRUE(both) << "a at " << At(a).x << ", b at " << At(b).x;
  EXPECT_GE(closest, 2 * kRadius * 0.9f) << "they may touch, not pass through each other";
}

TEST_F(NavTest, AStoppedAgentKeepsItsPathAndResumes) {
  NavAgent& agent = AddAgent("Walker", {-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  Seconds(1);
  agent.Stop();
  // Time to brake, so the position and distance taken next are those of a standing agent.
  Seconds(1.5);
  const glm::vec3 held = At(agent);
  const float left = agent.RemainingDistance();
  Seconds(1);
  EXPECT_LT(glm::distance(At(agent), held), 0.01f);
  EXPECT_NEAR(agent.RemainingDistance(), left, 0.01f);
  EXPECT_GT(left, 3) << "it was stopped on the way";
  // Standing still is not arriving: the destination is still ahead.
  EXPECT_FALSE(agent.Reached());
  agent.Resume();
  EXPECT_TRUE(Until([&] { return agent.Reached(); }, 10));
}

TEST_F(NavTest, WarpAndAHandMovePutTheAgentWhereTheyAsk) {
  NavAgent& agent = AddAgent("Walker", {-5, 0, 0});
  agent.baseOffset = 0.25f;
  Frames(1);
  EXPECT_NEAR(At(agent).y, 0.25f, 0.05f) << "it stands its base offset above the mesh";
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  Seconds(0.5);
  // Warp: onto the mesh (out of the block), the path dropped.
  ASSERT_TRUE(agent.Warp({0, 0, 2}));
  EXPECT_FALSE(agent.HasDestination());
  // The point asked for, {0, 0, 2}, lies inside the block, so the agent must have been set down
  // beside it.
  EXPECT_LT(Inside(At(agent), kRadius - 0.2f), 0);
  const glm::vec3 warped = At(agent);
  Seconds(0.5);
  EXPECT_LT(glm::distance(At(agent), warped), 0.01f) << "no path left to walk";
  EXPECT_FALSE(agent.Warp({40, 0, 0})) << "nowhere near the mesh";
  // A refused warp leaves it where it was.
  EXPECT_LT(glm::distance(At(agent), warped), 0.01f);
  // Moved by hand while walking: it walks on from there.
  ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
  Seconds(0.3);
  // The height includes the base offset of 0.25.
  agent.GetTransform().SetPosition({6, 0.25f, 8});
  Frames(1);
  // The walk starts at x = 6 and heads for -5; still being past 5 after a frame shows it was not
  // pulled back to its old path.
  EXPECT_GT(At(agent).x, 5) << "picked up where it was put";
  ASSERT_TRUE(Until([&] { return agent.Reached(); }, 10));
  EXPECT_LT(glm::distance(At(agent), glm::vec3(-5, 0.25f, 8)), 0.2f);
}

TEST_F(NavTest, AgentsWaitForAMeshAndStandStillWithoutOne) {
  // Disabling the surface takes away the current mesh, as the next line confirms.
  surface->SetEnabled(false);
  EXPECT_EQ(engine::CurrentNavMesh(), nullptr);
  NavAgent& agent = AddAgent("Walker", {-5, 0, 0});
  EXPECT_TRUE(agent.SetDestination({5, 0, 0})) << "kept for when there is a mesh";
  Seconds(1);
  // Exact equality: without a mesh nothing may nudge the agent, not even in height.
  EXPECT_EQ(At(agent), glm::vec3(-5, 0, 0));
  EXPECT_TRUE(agent.PathPending());
  EXPECT_FALSE(agent.OnMesh());
  surface->SetEnabled(true);
  // No second SetDestination is made; the one given before the mesh existed is carried out.
  ASSERT_TRUE(Until([&] { return agent.Reached(); }, 10));
  EXPECT_LT(glm::distance(At(agent), glm::vec3(5, 0, 0)), 0.2f);
  // A destination with no mesh near it is refused and changes nothing.
  EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
  // Still reached, so the earlier destination was not replaced by the refused one.
  EXPECT_TRUE(agent.Reached());
  // Disabled: it forgets its path, and cannot be given one.
  ASSERT_TRUE(agent.SetDestination({-5, 0, 0}));
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({-5, 0, 0}));
  const glm::vec3 left = At(agent);
  Seconds(1);
  EXPECT_EQ(At(agent), left);
  agent.SetEnabled(true);
  // Enabling again does not bring the forgotten path back.
  EXPECT_FALSE(agent.HasDestination());
}

}  // namespace
