// Distance fields and their meshes: the shapes' distances, pruning that keeps the field's value
// where it matters, and surface nets that give closed, outward-facing surfaces on the surface.

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "model/field_builder.h"
#include "model/mesh_ops.h"
#include "model/surface_nets.h"

namespace {

using namespace bake::model;

TEST(ModelShapes, MeasureTheirDistances) {
  struct Case {
    const char* what;
    Shape shape;
    glm::vec3 at;
    float distance;
  };
  const Case cases[] = {
      {"sphere outside", Sphere({0, 1, 0}, 0.5f), {0, 2, 0}, 0.5f},
      {"sphere centre", Sphere({0, 1, 0}, 0.5f), {0, 1, 0}, -0.5f},
      {"ellipsoid on an axis", Ellipsoid({0, 0, 0}, {0.2f, 0.1f, 0.3f}), {0, 0.3f, 0}, 0.2f},
      {"round cone side", RoundCone({0, 0, 0}, 0.1f, {0, 1, 0}, 0.1f), {0.3f, 0.5f, 0}, 0.2f},
      {"round cone past its end", RoundCone({0, 0, 0}, 0.1f, {0, 1, 0}, 0.05f), {0, 1.25f, 0}, 0.2f},
      {"torus ring", Torus({0, 0, 0}, 0.3f, 0.05f), {0.3f, 0.1f, 0}, 0.05f},
      {"turned torus", Torus({0, 0, 0}, 0.3f, 0.05f, {90, 0, 0}), {0, 0.3f, 0}, -0.05f},
      {"box face", RoundBox({0, 0, 0}, {0.1f, 0.2f, 0.3f}, 0), {0.15f, 0, 0}, 0.05f},
      {"rounded box corner", RoundBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, 0.05f), {0.2f, 0.2f, 0}, std::sqrt(0.045f) - 0.05f},
      {"plane", Plane({0, 1, 0}, 1), {5, 1.5f, -3}, 0.5f},
      {"mirrored", MirroredX(Sphere({0.4f, 0, 0}, 0.1f)), {-0.4f, 0, 0}, -0.1f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Distance(c.shape, c.at), c.distance, 1e-4f) << c.what;
  Shape bell;
  bell.kind = ShapeKind::Bell;
  bell.top = 1, bell.hem = 0.5f, bell.topRadius = {0.1f, 0.1f}, bell.hemRadius = {0.3f, 0.3f}, bell.thickness = 0.02f;
  EXPECT_LT(Distance(bell, {0.3f, 0.5001f, 0}), 0.0f) << "in the wall at the hem";
  EXPECT_GT(Distance(bell, {0, 0.75f, 0}), 0.1f) << "an open bell is hollow";
  EXPECT_GT(Distance(bell, {0.3f, 0.4f, 0}), 0.05f) << "and open below";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The female body's field, built from the shipped recipe.
struct Body {
  Field field;
  Skeleton skeleton = ParseSkeleton(ReadAll(std::string(STRUT_MODEL_SOURCES) + "/skeleton.json"), "skeleton.json");
  int root = -1;
  Body() {
    const std::string file = std::string(STRUT_MODEL_SOURCES) + "/rigs/Female.model";
    std::vector<Statement> statements = ParseStatements(ReadAll(file), file);
    for (const Statement& s : statements)
      if (s.block && s.words[0] == "body") {
        FieldContext context{field, skeleton, file, -1};
        root = BuildField(s.body, context);
      }
  }
};

TEST(ModelField, PrunedFieldAgreesNearTheSurface) {
  Body body;
  ASSERT_GE(body.root, 0);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-0.6f, 0.6f), y(0, 2.1f), z(-0.25f, 0.25f), jitter(0, 0.056f);
  const float band = 0.02f;
  int near = 0;
  for (int b = 0; b < 400; ++b) {
    const glm::vec3 corner(x(random), y(random), z(random));
    const Aabb box{corner, corner + glm::vec3(0.056f)};
    Interval range;
    int root = -1;
    const Field pruned = body.field.Pruned(body.root, box, band, range, root);
    EXPECT_LE(pruned.Size(), body.field.Size());
    for (int p = 0; p < 40; ++p) {
      const glm::vec3 at = corner + glm::vec3(jitter(random), jitter(random), jitter(random));
      const float full = body.field.Eval(body.root, at);
      ASSERT_GE(full, range.lo - 1e-4f) << "the interval holds every value in its box";
      ASSERT_LE(full, range.hi + 1e-4f);
      if (std::abs(full) < band) {
        ++near;
        ASSERT_NEAR(pruned.Eval(root, at), full, 1e-5f);
      } else {
        ASSERT_EQ(pruned.Eval(root, at) > 0, full > 0) << "far from the surface the side is kept";
      }
    }
  }
  EXPECT_GT(near, 50);
}

// Each directed edge has its reverse (no holes, one winding), and appears once, but where two
// sheets of surface meet in one cell edge, which surface nets allows at a few pinch points.
void ExpectClosed(const TriMesh& mesh, const char* what, int pinches = 0) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) ++edges[{mesh.indices[t + std::size_t(e)], mesh.indices[t + std::size_t((e + 1) % 3)]}];
  int open = 0, shared = 0;
  for (const auto& [edge, count] : edges) {
    open += !edges.count({edge.second, edge.first});
    shared += count != 1;
  }
  EXPECT_EQ(open, 0) << what;
  EXPECT_LE(shared, pinches) << what;
}

float Volume(const TriMesh& mesh) {
  float v = 0;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
    v += glm::dot(mesh.positions[mesh.indices[t]], glm::cross(mesh.positions[mesh.indices[t + 1]], mesh.positions[mesh.indices[t + 2]])) / 6;
  return v;
}

TEST(ModelMesher, MakesClosedOutwardSurfacesOnTheField) {
  Field f;
  const int sphere = f.Leaf(Sphere({0.01f, 1.003f, -0.02f}, 0.3f));
  TriMesh mesh = SurfaceNets(f, sphere, Aabb::Everything(), 0.007f);
  ExpectClosed(mesh, "sphere");
  EXPECT_NEAR(Volume(mesh), 4.0f / 3 * 3.14159265f * 0.027f, 0.027f * 4 * 0.02f) << "outward and the right size";
  for (const glm::vec3& p : mesh.positions) ASSERT_NEAR(f.Eval(sphere, p), 0.0f, 5e-4f);

  // A body of blends, cuts and mirrored limbs crosses many blocks, skipped and evaluated.
  Body body;
  TriMesh doll = SurfaceNets(body.field, body.root, Aabb::Everything(), 0.007f);
  ExpectClosed(doll, "body", 4);
  EXPECT_GT(Volume(doll), 0.02f);
  Simplify(doll, 3000);
  EXPECT_LE(doll.TriangleCount(), 3000u);
  ExpectClosed(doll, "simplified body");
}

TEST(ModelMesher, RefusesWhatHasNoBounds) {
  Field f;
  EXPECT_THROW(SurfaceNets(f, f.Leaf(Plane({0, 1, 0}, 0)), Aabb::Everything(), 0.007f), std::runtime_error);
}

}  // namespace
