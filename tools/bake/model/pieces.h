#pragma once
// A mesh recipe's pieces made into surfaces: each piece's field meshed on the 7 mm grid (clothes
// on a 5 mm one, so that the rim of a thin layer is still two cells high), its
// hidden inside dropped (clothes: what lies deep in the body) and specks left by cuts too, cut to
// its share of the budget,
// shaded, coloured, given pattern coordinates and skin weights. A piece of flat shapes
// (flat_shapes.h) is taken as it is. Any thread.

#include <string>
#include <vector>

#include "model/field_builder.h"
#include "model/glb_writer.h"
#include "model/recipe.h"

namespace bake::model {

constexpr float kGridStep = 0.007f, kClothStep = 0.005f;
// How skinned meshes are cut (edge_split.h BendTest): edges are split where their length times
// the change of weights along them passes kBend, down to kShortestSplit; none stays longer than
// kLongestEdge where the budget allows.
constexpr float kBend = 0.035f, kShortestSplit = 0.012f, kLongestEdge = 0.09f;

struct BodyRef {
  const Surface* surface = nullptr;  // weighted; null for props and rigid items
  std::size_t bones = 0;
};

struct PieceMesh {
  const PieceRecipe* recipe = nullptr;
  Surface surface;
  int root = -1;           // the piece's field in the context's field; -1 for a flat piece
  std::string texturePng;  // the pattern tile, or empty
};

// Throws std::runtime_error "FILE:LINE: why" for a piece that makes nothing.
std::vector<PieceMesh> BuildPieces(const MeshRecipe& mesh, FieldContext& context, const BodyRef& body, int budget);

// The body triangles hidden by the pieces that hide: every corner at least `margin` inside one.
std::vector<int> HiddenTriangles(const Surface& body, const std::vector<PieceMesh>& pieces, const Field& field,
                                 float margin = 0.004f);

// The piece's material (its texture already added to `writer` when it has one).
MaterialDesc PieceMaterial(const PieceMesh& piece, const std::string& name, GlbWriter& writer);

// Pieces in submesh order: the main piece second when there are several (the one a colour
// choice reaches), the others in recipe order.
std::vector<const PieceMesh*> SubmeshOrder(const std::vector<PieceMesh>& pieces);

}  // namespace bake::model
