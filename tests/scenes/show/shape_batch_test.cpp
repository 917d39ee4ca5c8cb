// The batch's shapes face outward wherever they are placed, turned and stretched, so that one
// lit draw shades them all the right way round.
#include "scenes/show/shape_batch.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using scenes::show::At;
using scenes::show::ShapeBatch;

// For a convex shape, the line from any inner point to a face's centre leaves through the outer
// side of that face, so a positive dot product with the normal proves the face is turned outward.
// The three placements cover no change, a turn with uneven stretch, and a half turn about x.
TEST(ShapeBatch, EveryConvexShapeFacesAwayFromItsMiddleWhereverItIsPlaced) {
  const glm::mat4 places[] = {At(glm::vec3(0)), At({3, -1, 2}, {30, 120, -15}, {2, 0.5f, 1.3f}), At({-4, 0, 0}, {180, 0, 0})};
  struct Shape {
    const char* name;
    std::function<void(ShapeBatch&, const glm::mat4&)> add;
    // Any point inside the shape will do; it need not be the exact centre.
    glm::vec3 middle;  // in the shape's own frame
  } const shapes[] = {
      {"box", [](ShapeBatch& b, const glm::mat4& m) { b.Box(m, {1, 2, 0.5f}, {255, 0, 0, 255}); }, {0, 0, 0}},
      {"cylinder", [](ShapeBatch& b, const glm::mat4& m) { b.Cylinder(m, 0.5f, 0.3f, 1, {0, 255, 0, 255}); }, {0, 0.5f, 0}},
      {"cone", [](ShapeBatch& b, const glm::mat4& m) { b.Cylinder(m, 0.5f, 0, 1, {0, 255, 0, 255}); }, {0, 0.3f, 0}},
      {"ellipsoid", [](ShapeBatch& b, const glm::mat4& m) { b.Ellipsoid(m, {0.3f, 0.8f, 0.5f}, {0, 0, 255, 255}); }, {0, 0, 0}},
  };
  for (const Shape& shape : shapes)
    for (const glm::mat4& place : places) {
      SCOPED_TRACE(shape.name);
      ShapeBatch batch;
      shape.add(batch, place);
      const auto mesh = batch.Make(shape.name);
      // With w = 1 the placement's translation applies too, so the point moves along with the
      // shape.
      const glm::vec3 middle = glm::vec3(place * glm::vec4(shape.middle, 1));
      // An empty mesh would skip the loop below and pass without testing anything.
      ASSERT_GT(mesh->TriangleCount(), 0u);
      for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
        const glm::vec3 a = mesh->positions[mesh->indices[3 * t]], b = mesh->positions[mesh->indices[3 * t + 1]],
                        c = mesh->positions[mesh->indices[3 * t + 2]];
        const glm::vec3 centre = (a + b + c) / 3.f;
        const glm::vec3 n = mesh->normals[mesh->indices[3 * t]];
        // The uneven stretch {2, 0.5, 1.3} changes a normal's length unless it is normalised
        // again.
        EXPECT_NEAR(glm::length(n), 1, 1e-4f);
        EXPECT_GT(glm::dot(n, centre - middle), -1e-4f) << "triangle " << t << " faces inward";
      }
    }
}

TEST(ShapeBatch, TheMeshCarriesEachShapesColourAndAllItsVertices) {
  ShapeBatch batch;
  batch.Box(At(glm::vec3(0)), glm::vec3(1), {10, 20, 30, 255});
  batch.Card(At({0, 2, 0}), {1, 1}, {200, 0, 0, 255}, {0, 0, 200, 128});
  const auto mesh = batch.Make("Two");
  // A box takes 24 vertices, four for each of six faces, so that each face can have its own
  // normals. The card's four follow at 24 to 27.
  ASSERT_EQ(mesh->positions.size(), 24u + 4u);
  EXPECT_EQ(mesh->colors.size(), mesh->positions.size());
  EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
  EXPECT_EQ(mesh->colors[0], glm::u8vec4(10, 20, 30, 255));
  EXPECT_EQ(mesh->colors[24], glm::u8vec4(0, 0, 200, 128));  // the card's lower edge
  EXPECT_EQ(mesh->colors[26], glm::u8vec4(200, 0, 0, 255));
  EXPECT_EQ(mesh->Problem(), "");
  // The card is centred at y = 2 and is 1 high, so its top edge is at 2 + 0.5 = 2.5.
  EXPECT_NEAR(mesh->LocalBounds().max.y, 2.5f, 1e-5f);
}

}  // namespace
