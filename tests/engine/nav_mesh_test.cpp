// The navigation mesh of a floor with a wall block: paths round the block, points pulled onto
// the mesh, random points, and builds that must fail.

#include <cmath>
#include <iostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "nav_fixture.h"

namespace {

using engine::NavGeometry;
using engine::NavMesh;
using engine::PathStatus;

constexpr float kRadius = engine::NavMeshSettings{}.agentRadius;
// The mesh's edges are only as fine as its cells, so the clearance checks below allow two cells
// less than the full radius.
constexpr float kCell = engine::NavMeshSettings{}.cellSize;

// Every tenth of a unit along the path's corners.
std::vector<glm::vec3> Along(const std::vector<glm::vec3>& corners) {
  std::vector<glm::vec3> out;
  // Fewer than two corners give no points.
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const float length = glm::distance(corners[i - 1], corners[i]);
    // Stops short of the segment's end, which the next segment adds as its own start; the very
    // last corner is left out. A segment of 0.25 gives points at 0, 0.1 and 0.2, and one of zero
    // length gives none, so there is no division by zero.
    for (float s = 0; s < length; s += 0.1f) out.push_back(glm::mix(corners[i - 1], corners[i], s / length));
  }
  return out;
}

// Checking corners alone would miss a segment that cuts through the block between two good
// corners, so the whole path is sampled.
TEST_F(NavTest, PathsGoRoundTheBlockAndKeepTheRadiusFromIt) {
  struct Case {
    glm::vec3 from, to;
    bool blocked;  // the straight line crosses the block
  } cases[] = {{{-5, 0, 0}, {5, 0, 0}, true}, {{-3, 0, 3}, {3, 0, -3}, true}, {{-5, 0, -7}, {5, 0, -7}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from x " << c.from.x << " z " << c.from.z);
    const engine::NavPath path = Mesh().FindPath(c.from, c.to);
    ASSERT_EQ(path.status, PathStatus::Complete);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_LT(glm::distance(path.corners.front(), c.from), 0.05f);
    EXPECT_LT(glm::distance(path.corners.back(), c.to), 0.05f);
    const float straight = glm::distance(c.from, c.to);
    if (c.blocked) {
      EXPECT_GT(path.corners.size(), 2u);
      // From x -5 to 5 the straight line is 10, while going round an end at z = 4 takes about 13
      // even without the radius.
      EXPECT_GT(path.Length(), straight + 1.0f);
    } else {
      EXPECT_NEAR(path.Length(), straight, 0.05f);
    }
    for (const glm::vec3& p : Along(path.corners)) {
      // Fatal, so a bad path reports its first bad point and not dozens.
      ASSERT_LT(Inside(p, kRadius - 2 * kCell), 0) << "at " << p.x << ", " << p.z;
      ASSERT_NEAR(p.y, 0, 0.1f);
    }
  }
}

// Separates an end with no mesh in reach, which gives Invalid and no corners, from one that can be
// moved onto the mesh.
TEST_F(NavTest, PathToAPlaceOffTheMeshIsMissingOrPartial) {
  EXPECT_EQ(Mesh().FindPath({-5, 0, 0}, {40, 0, 0}).status, PathStatus::Invalid) << "nothing within reach of the end";
  EXPECT_TRUE(Mesh().FindPath({-5, 0, 0}, {40, 0, 0}).corners.empty());
  // Within reach of the block's top, which is too small to keep: the end is pulled to the floor.
  const engine::NavPath toBlock = Mesh().FindPath({-5, 0, 0}, {0, 2, 0});
  // Complete or partial are both accepted; what matters is that the path ends clear of the block.
  ASSERT_NE(toBlock.status, PathStatus::Invalid);
  EXPECT_LT(Inside(toBlock.corners.back(), kRadius - 2 * kCell), 0);
}

// The points come from above, from inside the block and from past the edge, each with a limit that
// decides whether an answer is allowed.
TEST_F(NavTest, NearestPointPullsAPointOntoTheMeshWithinTheDistance) {
  struct Case {
    const char* what;
    glm::vec3 point;
    float maxDistance;
    bool found;
  } cases[] = {
      {"above the floor", {3, 0.5f, 2}, 1, true},
      {"inside the block", {0, 0, 1}, 5, true},
      {"past the floor's edge", {kHalfFloor + 1, 0, 2}, 5, true},
      {"past the edge, out of reach", {kHalfFloor + 6, 0, 2}, 5, false},
      {"high above, out of reach", {3, 8, 2}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<glm::vec3> on = Mesh().NearestPoint(c.point, c.maxDistance);
    ASSERT_EQ(on.has_value(), c.found);
    // A row that rightly finds nothing has no point to check further.
    if (!on) continue;
    EXPECT_LE(glm::distance(*on, c.point), c.maxDistance);
    EXPECT_NEAR(on->y, 0, 0.1f);
    EXPECT_LT(Inside(*on, kRadius - 2 * kCell), 0) << "kept off the block";
    // The mesh stops a radius short of the floor's edge at 10, give or take two cells.
    EXPECT_LE(std::abs(on->x), kHalfFloor - kRadius + 2 * kCell) << "kept off the edge";
    // A point already on the mesh is its own nearest point.
    const std::optional<glm::vec3> again = Mesh().NearestPoint(*on, 0.01f);
    ASSERT_TRUE(again);
    EXPECT_LT(glm::distance(*again, *on), 0.01f);
  }
  EXPECT_EQ(Mesh().NearestPoint({3, 0.5f, 2}, 0.2f), std::nullopt) << "half a unit above is more than 0.2";
}

TEST_F(NavTest, RandomPointsCoverTheMeshAndRepeatWithTheSeed) {
  auto Draw = [&] {
    // Seeding inside Draw makes each call start from the same state; the second call at the end
    // relies on it.
    engine::Random::Shared().Seed(7);
    std::vector<glm::vec3> points;
    for (int i = 0; i < 200; ++i) {
      const std::optional<glm::vec3> p = Mesh().RandomPoint();
      if (!p) ADD_FAILURE() << "draw " << i;
      // A missing point is recorded as a failure and replaced by the origin, so value() cannot
      // throw and the list keeps its 200 entries.
      points.push_back(p.value_or(glm::vec3(0)));
    }
    return points;
  };
  const std::vector<glm::vec3> points = Draw();
  int left = 0, far = 0;
  for (const glm::vec3& p : points) {
    const std::optional<glm::vec3> on = Mesh().NearestPoint(p, 0.05f);
    ASSERT_TRUE(on) << p.x << ", " << p.z;
    ASSERT_LT(Inside(p, kRadius - 2 * kCell), 0);
    // The comparison adds 1 or 0. About 100 of 200 should fall on the left and about 50 past z =
    // 5, so the limits are wide enough for chance but not for points crowding into one part.
    left += p.x < 0;
    far += p.z > 5;
  }
  EXPECT_GT(left, 60);
  EXPECT_LT(left, 140);
  EXPECT_GT(far, 20) << "a quarter of the floor lies past z = 5";
  EXPECT_EQ(Draw(), points);
}

// Each row must be refused with a message that holds its fragment, so the build has to say which
// input was wrong.
TEST(NavMeshBuild, FailsSayingWhy) {
  NavGeometry wall;  // one upright quad: nothing to stand on
  wall.positions = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  wall.indices = {0, 2, 1, 0, 3, 2};
  NavGeometry badIndex = wall;
  // The wall has four positions, so valid indices run from 0 to 3.
  badIndex.indices[4] = 9;
  NavGeometry floor;
  floor.positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  floor.indices = {0, 1, 2, 0, 2, 3};  // up-facing in the engine's winding
  engine::NavMeshSettings noRadius;
  // Paired with a good floor, so the radius is the only thing that can be refused.
  noRadius.agentRadius = 0;
  struct Case {
    const char* what;
    NavGeometry geometry;
    engine::NavMeshSettings settings;
    const char* says;
  } cases[] = {{"empty", {}, {}, "indices"},
               {"an index past the end", badIndex, {}, "index 9"},
               {"a wall alone", wall, {}, "no walkable ground"},
               {"no radius", floor, noRadius, "positive"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      NavMesh::Build(c.geometry, c.settings);
      ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // The same floor wound the other way faces down: nothing walkable on it.
  NavGeometry flipped = floor;
  // Exchanging two corners reverses a triangle: 0, 1, 2 becomes 0, 2, 1. Both triangles are
  // turned, or half of the floor would still face up.
  std::swap(flipped.indices[1], flipped.indices[2]);
  std::swap(flipped.indices[4], flipped.indices[5]);
  // The control: the unflipped floor builds with the same settings, so the next failure comes from
  // the winding alone.
  EXPECT_NO_THROW(NavMesh::Build(floor, {}));
  EXPECT_THROW(NavMesh::Build(flipped, {}), std::runtime_error);
}

}  // namespace
