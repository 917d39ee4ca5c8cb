// Image shapes: nine-slice geometry and filled bars, pies and rings.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/graphics/image_geometry.h"

using namespace engine;

namespace {

float Area(const UiDrawList& l) {
  float a = 0;
  for (std::size_t i = 0; i < l.indices.size(); i += 3) {
    const glm::vec2 p = l.vertices[l.indices[i]].position, q = l.vertices[l.indices[i + 1]].position,
                    r = l.vertices[l.indices[i + 2]].position;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

std::vector<float> Sorted(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }), v.end());
  return v;
}

}  // namespace

TEST(UiNineSlice, CornersKeepTheirSizeAndUvsCutAtTheBorder) {
  // A 100 x 60 sprite on the right half of its texture; borders left 10, bottom 20, right 30, top 5.
  SpriteFrame f{{0.5f, 0, 1, 1}, {100, 60}, {10, 20, 30, 5}};
  UiDrawList list;
  UiMesh mesh(list);
  SlicedQuads(mesh, {{0, 0}, {400, 300}}, f, 2, true, glm::vec4(1));
  EXPECT_EQ(list.vertices.size(), 9u * 4);
  std::vector<float> xs, ys, us, vs;
  for (auto& v : list.vertices) xs.push_back(v.position.x), ys.push_back(v.position.y), us.push_back(v.uv.x), vs.push_back(v.uv.y);
  // Borders at scale 2: 20 left, 40 bottom, 60 right, 10 top.
  EXPECT_EQ(Sorted(xs), (std::vector<float>{0, 20, 340, 400}));
  EXPECT_EQ(Sorted(ys), (std::vector<float>{0, 40, 290, 300}));
  EXPECT_EQ(Sorted(us), (std::vector<float>{0.5f, 0.55f, 0.85f, 1}));
  // v runs down the texture: the top border is 5 of 60 rows from v 0, the bottom 20 from v 1.
  const auto v = Sorted(vs);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[1], 5 / 60.f, 1e-6);
  EXPECT_NEAR(v[2], 1 - 20 / 60.f, 1e-6);
  EXPECT_FLOAT_EQ(Area(list), 400 * 300);

  // Too small for both borders: they shrink in proportion; no centre: eight quads.
  UiDrawList small;
  UiMesh m2(small);
  SlicedQuads(m2, {{0, 0}, {40, 300}}, f, 1, false, glm::vec4(1));
  std::vector<float> sx;
  for (auto& vert : small.vertices) sx.push_back(vert.position.x);
  EXPECT_EQ(Sorted(sx), (std::vector<float>{0, 10, 40}));
  EXPECT_EQ(small.batches.size(), 1u);
  EXPECT_EQ(small.indices.size(), 6u * 6);  // the centre column is empty, the centre skipped
}

TEST(UiFill, PieAndRingCoverTheirShareAtZeroAQuarterAndFull) {
  const UiRect square{{0, 0}, {200, 200}};
  struct Case {
    float amount;
    std::size_t pieVertices, ringVertices;
  } cases[] = {
      {0, 0, 0},
      {0.25f, 4, 2 * (16 + 1)},   // bottom to left: centre, start, one corner, end
      {1, 7, 2 * (64 + 1)},       // centre, start, four corners, end
  };
  const float ringArea = 3.14159265f * (100 * 100 - 70 * 70);
  for (const Case& c : cases) {
    UiDrawList pie, ring;
    UiMesh pm(pie), rm(ring);
    RadialFill(pm, square, {}, 0, true, c.amount, glm::vec4(1));
    RingFill(rm, square, {}, 30, 0, true, c.amount, glm::vec4(1));
    EXPECT_EQ(pie.vertices.size(), c.pieVertices) << c.amount;
    EXPECT_EQ(ring.vertices.size(), c.ringVertices) << c.amount;
    EXPECT_NEAR(Area(pie), 200 * 200 * c.amount, 1) << c.amount;
    EXPECT_NEAR(Area(ring), ringArea * c.amount, ringArea * 0.005f) << c.amount;
  }
  // A quarter from the bottom going clockwise covers the bottom left quarter (y up).
  UiDrawList pie;
  UiMesh pm(pie);
  RadialFill(pm, square, {}, 0, true, 0.25f, glm::vec4(1));
  for (auto& v : pie.vertices) EXPECT_TRUE(v.position.x <= 100.001f && v.position.y <= 100.001f);
  UiDrawList ccw;
  UiMesh cm(ccw);
  RadialFill(cm, square, {}, 0, false, 0.25f, glm::vec4(1));
  for (auto& v : ccw.vertices) EXPECT_TRUE(v.position.x >= 99.999f && v.position.y <= 100.001f);
}

TEST(UiFill, BarsFillFromTheirOriginWithMatchingUvs) {
  const UiRect r{{0, 0}, {300, 40}};
  const SpriteFrame f{{0, 0, 1, 1}, {300, 40}, {}};
  UiDrawList left, right;
  UiMesh lm(left), rm(right);
  BarFill(lm, r, f, false, 0, 0.4f, glm::vec4(1));
  BarFill(rm, r, f, false, 1, 0.4f, glm::vec4(1));
  EXPECT_FLOAT_EQ(Area(left), 120 * 40);
  float minX = 1e9f, maxU = 0;
  for (auto& v : left.vertices) maxU = std::max(maxU, v.uv.x);
  for (auto& v : right.vertices) minX = std::min(minX, v.position.x);
  EXPECT_FLOAT_EQ(maxU, 0.4f);  // the image is cut, not squeezed
  EXPECT_FLOAT_EQ(minX, 180);
}
