/*
 * Turns the pieces of a mesh recipe into finished surfaces in two passes. The first meshes each
 * piece's field and drops unseen triangles. The second shares out the budget, which needs the
 * triangle counts of the whole first pass, then simplifies, shades, colours and weights.
 * Materials, submesh order and the list of covered body triangles are worked out later from the
 * returned pieces; these point into the recipe, so it must outlive them.
 */
#include "model/pieces.h"

#include <fmt/format.h>

#include "model/edge_split.h"
#include "model/flat_shapes.h"
#include "model/textures.h"

namespace bake::model {

std::vector<PieceMesh> BuildPieces(const MeshRecipe& mesh, FieldContext& c, const BodyRef& body, int budget) {
  std::vector<PieceMesh> out;
  std::vector<TriMesh> dense;
  std::vector<bool> flat;
  for (const PieceRecipe& p : mesh.pieces) {
    PieceMesh piece;
    piece.recipe = &p;
    // The first shape alone decides whether the whole piece counts as flat.
    flat.push_back(!p.shapes.empty() && IsFlat(p.shapes.front()));
    if (flat.back()) {  // a plain mesh: nothing to mesh, simplify or shade
      piece.surface = FlatSurface(p.shapes, c.file);
      // An empty mesh holds this piece's place, so that `dense[i]` and `flat[i]` still belong to
      // `out[i]`.
      dense.emplace_back();
      out.push_back(std::move(piece));
      continue;
    }
    piece.root = BuildField(p.shapes, c);
    if (piece.root < 0) throw std::runtime_error(fmt::format("{}:{}: the piece {} has no shapes", c.file, p.line, p.name));
    TriMesh m;
    try {
      m = SurfaceNets(c.field, piece.root, Aabb::Everything(), c.body >= 0 ? kClothStep : kGridStep);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(fmt::format("{}:{}: the piece {}: {}", c.file, p.line, p.name, e.what()));
    }
    if (c.body >= 0) {  // the cut faces across the body are never seen
      const Field& f = c.field;
      const int b = c.body;
      // A triangle goes only when all three corners lie more than 3 mm deep in the body, so one
      // that crosses the skin stays whole.
      DropTriangles(m, [&](glm::vec3 x, glm::vec3 y, glm::vec3 z) {
        return f.Eval(b, x) < -0.003f && f.Eval(b, y) < -0.003f && f.Eval(b, z) < -0.003f;
      });
    }
    DropSpecks(m);
    if (m.indices.empty()) throw std::runtime_error(fmt::format("{}:{}: the piece {} makes no surface", c.file, p.line, p.name));
    dense.push_back(std::move(m));
    out.push_back(std::move(piece));
  }
  // Budgets: what pieces ask for, the rest shared by size.
  std::size_t asked = 0, open = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (flat[i]) asked += out[i].surface.TriangleCount();
    else if (out[i].recipe->budget > 0) asked += std::size_t(out[i].recipe->budget);
    else open += dense[i].TriangleCount();
  }
  // With a budget of 5000, 1000 asked for and 8000 dense triangles in the open pieces, a piece of
  // 2000 gets 4000 * 2000 / 8000 = 1000. When the asked part reaches the budget, `left` is 0
  // instead of a wrapped unsigned number, and open pieces fall to the floor of 40.
  const std::size_t left = budget > int(asked) ? std::size_t(budget) - asked : 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    PieceMesh& piece = out[i];
    const PieceRecipe& p = *piece.recipe;
    if (flat[i]) {
      if (p.pattern.kind != PatternKind::None) piece.texturePng = PatternTile(p.pattern, p.colour);
      continue;
    }
    const std::size_t share = p.budget > 0 ? std::size_t(p.budget)
                                           : std::max<std::size_t>(40, open ? left * dense[i].TriangleCount() / open : 40);
    // Only a piece that bends with the body needs its edges placed by how the weights change;
    // rigid pieces and props skip that test.
    if (body.surface && !p.rigid) {
      const WeightsNear near(*body.surface, body.bones);
      SimplifyEvenly(dense[i], share, BendTest([&](glm::vec3 x) { return near.At(x); }, kBend, kShortestSplit, kLongestEdge),
                     OntoField(c.field, piece.root));
    } else {
      Simplify(dense[i], share);
    }
    const int openField = c.body >= 0 ? c.field.Union(c.body, piece.root) : piece.root;
    piece.surface = Shade(dense[i], c.field, piece.root, c.field, openField);
    if (p.fadeColour) {
      for (const glm::vec3& x : piece.surface.positions) {
        // The tiny term keeps equal heights from dividing by zero. In a fade from 1.0 to 0.6, a
        // vertex at 0.8 gives t = 0.5, an even mix.
        const float t = std::clamp((x.y - p.fadeFrom) / (p.fadeTo - p.fadeFrom + 1e-6f), 0.0f, 1.0f);
        piece.surface.colors.push_back(glm::mix(p.colour, *p.fadeColour, t * t * (3 - 2 * t)));
      }
    }
    if (p.pattern.kind != PatternKind::None) {
      ProjectUvs(piece.surface, [&](glm::vec3 x, int chart) { return PatternUv(p.pattern, x, chart); });
      // A fade is already in the vertex colours, so its tile is made on white to avoid tinting
      // twice.
      piece.texturePng = PatternTile(p.pattern, p.fadeColour ? glm::vec4(1) : p.colour);
    }
    if (body.surface) {
      if (p.rigid) {
        const int bone = c.skeleton.Find(p.skinBone);
        if (bone < 0) throw std::runtime_error(fmt::format("{}:{}: no bone \"{}\" to skin {} to", c.file, p.line, p.skinBone, p.name));
        RigidWeights(piece.surface, bone);
      } else {
        TransferOptions options;
        if (!p.skinBone.empty()) {
          options.anchor = c.skeleton.Find(p.skinBone);
          if (options.anchor < 0) throw std::runtime_error(fmt::format("{}:{}: no bone \"{}\" to anchor {} to", c.file, p.line, p.skinBone, p.name));
        }
        TransferWeights(piece.surface, *body.surface, body.bones, options);
      }
    }
  }
  return out;
}

std::vector<int> HiddenTriangles(const Surface& body, const std::vector<PieceMesh>& pieces, const Field& field, float margin) {
  std::vector<char> inside(body.positions.size(), 0);
  // Corners are marked across all hiding pieces together, so a triangle whose corners lie in
  // different pieces is hidden too. Flat pieces have no field to test and hide nothing.
  for (std::size_t v = 0; v < body.positions.size(); ++v)
    for (const PieceMesh& p : pieces)
      if (p.recipe->hides && p.root >= 0 && field.Eval(p.root, body.positions[v]) < -margin) inside[v] = 1;
  std::vector<int> hidden;
  for (std::size_t t = 0; t + 2 < body.indices.size(); t += 3)
    if (inside[body.indices[t]] && inside[body.indices[t + 1]] && inside[body.indices[t + 2]]) hidden.push_back(int(t / 3));
  return hidden;
}

MaterialDesc PieceMaterial(const PieceMesh& piece, const std::string& name, GlbWriter& writer) {
  const PieceRecipe& p = *piece.recipe;
  MaterialDesc m;
  m.name = name;
  m.gloss = p.gloss;
  // White leaves the colour to the tile or the vertex colours, which already carry it.
  m.baseColor = p.fadeColour || !piece.texturePng.empty() ? glm::vec4(1) : p.colour;
  if (!piece.texturePng.empty()) m.texture = writer.AddTexture(piece.texturePng, name + "_Pattern");
  return m;
}

std::vector<const PieceMesh*> SubmeshOrder(const std::vector<PieceMesh>& pieces) {
  std::vector<const PieceMesh*> order;
  const PieceMesh* main = nullptr;
  for (const PieceMesh& p : pieces)
    if (p.recipe->main && !main) main = &p;
    else order.push_back(&p);
  // Pieces A, B and C with C as main come out as A, C, B; a lone main piece goes first. Later
  // pieces marked main keep their place among the others.
  if (main) order.insert(order.begin() + (order.empty() ? 0 : 1), main);
  return order;
}

}  // namespace bake::model
