// Distance fields and their meshes: the shapes' distances, pruning that keeps the field's value
// where it matters, and surface nets that give closed, outward-facing surfaces on the surface.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "model/edge_split.h"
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

// A block holds only the shapes near it: a row of fifty beads pruned to the box round one keeps a
// handful of nodes, not a copy of every bead it set aside.
TEST(ModelField, PrunedFieldKeepsOnlyWhatItsRootReaches) {
  Field row;
  int root = -1;
  for (int i = 0; i < 50; ++i) {
    const int bead = row.Leaf(Sphere({0.1f * float(i), 0, 0}, 0.03f));
    root = root < 0 ? bead : row.Union(root, bead, 0.01f);
  }
  const Aabb box{{0.97f, -0.03f, -0.03f}, {1.03f, 0.03f, 0.03f}};
  Interval range;
  int pruned = -1;
  const Field near = row.Pruned(root, box, 0.01f, range, pruned);
  EXPECT_LT(near.Size(), 20u) << "of " << row.Size();
  for (const glm::vec3 at : {glm::vec3(1, 0, 0), glm::vec3(1.03f, 0, 0), glm::vec3(1, 0.029f, 0)})
    EXPECT_NEAR(near.Eval(pruned, at), row.Eval(root, at), 1e-6f);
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

// A knee where two made-up bones hand over between y .45 and .6: cut to a budget, the plain
// simplifier leaves slivers across the hand-over that would bend as chords; cut evenly, no edge
// there bends much, the surface stays closed and on the field, and the budget holds.
TEST(ModelMesher, CutsEvenlyWhereWeightsChange) {
  Body body;
  const TriMesh dense = SurfaceNets(body.field, body.root, Aabb::Everything(), 0.007f);
  auto knee = [](glm::vec3 p) {
    const float t = std::clamp((p.y - 0.45f) / 0.15f, 0.0f, 1.0f), w = t * t * (3 - 2 * t);
    return std::vector<float>{w, 1 - w};
  };
  // The worst edge by how far it bends as a chord: its length times the weights' change along it.
  auto worstBend = [&](const TriMesh& m) {
    float worst = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const glm::vec3 a = m.positions[m.indices[t + std::size_t(e)]], b = m.positions[m.indices[t + std::size_t((e + 1) % 3)]];
        const float wa = knee(a)[0], wb = knee(b)[0], wm = knee((a + b) * 0.5f)[0];
        worst = std::max(worst, glm::length(a - b) * std::max(std::abs(wa - wb), 4 * std::abs(wm - (wa + wb) * 0.5f)));
      }
    return worst;
  };
  constexpr std::size_t kBudget = 5000;
  TriMesh plain = dense, even = dense;
  Simplify(plain, kBudget);
  SimplifyEvenly(even, kBudget, BendTest(knee, 0.01f, 0.012f, 1.0f), OntoField(body.field, body.root));
  EXPECT_GT(worstBend(plain), 0.2f) << "the fault this guards against";
  EXPECT_LT(worstBend(even), 0.02f);
  EXPECT_LE(even.TriangleCount(), kBudget);
  EXPECT_GT(even.TriangleCount(), kBudget * 9 / 10);
  constexpr int kPinches = 2;  // where the plain cut of this body pinches too
  ExpectClosed(even, "evenly cut body", kPinches);
  EXPECT_NEAR(Volume(even), Volume(plain), Volume(plain) * 0.02f);
  for (const glm::vec3& p : even.positions) ASSERT_NEAR(body.field.Eval(body.root, p), 0.0f, 2e-3f);

  // Splitting stops at its budget, and the same mesh is always split the same way.
  TriMesh a = plain, b = plain;
  const auto always = [](glm::vec3, glm::vec3) { return true; };
  const auto onto = [](glm::vec3 p, float) { return p; };
  EXPECT_LE(SplitEdges(a, always, plain.TriangleCount() + 101, onto), 101u);
  EXPECT_LE(a.TriangleCount(), plain.TriangleCount() + 101);
  SplitEdges(b, always, plain.TriangleCount() + 101, onto);
  EXPECT_EQ(a.indices, b.indices);
  ExpectClosed(a, "split body", kPinches);
}

TEST(ModelMesher, RefusesWhatHasNoBounds) {
  Field f;
  EXPECT_THROW(SurfaceNets(f, f.Leaf(Plane({0, 1, 0}, 0)), Aabb::Everything(), 0.007f), std::runtime_error);
}

}  // namespace
