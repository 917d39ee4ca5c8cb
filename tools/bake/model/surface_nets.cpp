/*
 * Turns the zero surface of a field into triangles, in passes over one grid cut into blocks. The
 * first pass prunes the field to each block and sets aside the blocks that stay clear of the
 * surface; a later one samples the others and places their vertices; the last joins vertices with
 * quads. Values and vertex numbers sit in arrays over the entire grid, so neighbouring blocks meet
 * without a seam. A quad may need vertices of adjoining blocks, so quads wait until the vertices
 * are complete.
 */
#include "model/surface_nets.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace bake::model {
namespace {

constexpr int kBlock = 8;  // cells a block side

// Points are numbered with x fastest: (1, 0, 0) is 1 and (0, 1, 0) is nx. There is one cell fewer
// than points along a side.
struct Grid {
  glm::vec3 origin{0};
  float step = 0;
  int nx = 0, ny = 0, nz = 0;  // points a side
  std::size_t Index(int i, int j, int k) const { return (std::size_t(k) * ny + j) * nx + i; }
  glm::vec3 At(int i, int j, int k) const { return origin + glm::vec3(i, j, k) * step; }
};

// The cell ranges are half open, but sampling includes the points at i1, j1 and k1, so
// neighbouring blocks share a layer of points.
struct Block {
  int i0, j0, k0, i1, j1, k1;  // cell range [i0, i1)
  std::optional<Field> field;  // pruned; empty when skipped
  int root = -1;
  float sign = 1;  // of a skipped block
  bool evaluated = false;
};

}  // namespace

TriMesh SurfaceNets(const Field& field, int root, const Aabb& requested, float step, MeshingStats* stats) {
  // The margin of two steps puts grid points outside a surface that touches the shape's own
  // bounds.
  const Aabb box = requested.Intersected(field.Bounds(root)).Grown(2 * step);
  TriMesh mesh;
  if (box.Empty()) return mesh;
  if (box.Infinite()) throw std::runtime_error("a shape without bounds: give it a box to be meshed in");
  Grid g;
  g.origin = box.min;
  g.step = step;
  const glm::vec3 extent = box.max - box.min;
  // An extent of 1 m at a step of 0.25 m needs 4 cells; the 2 makes it 6 points, which is 5 cells,
  // one to spare.
  g.nx = int(std::ceil(extent.x / step)) + 2, g.ny = int(std::ceil(extent.y / step)) + 2, g.nz = int(std::ceil(extent.z / step)) + 2;
  // Multiplied as double, since 2000 points a side would already overflow an int.
  const double points = double(g.nx) * g.ny * g.nz;
  if (points > 64e6) throw std::runtime_error(fmt::format("a box of {:.2f} x {:.2f} x {:.2f} m is too big to mesh", extent.x, extent.y, extent.z));

  // NAN marks a point that has no value yet.
  std::vector<float> values(std::size_t(points), NAN);
  std::vector<Block> blocks;
  const float band = 3 * step;
  for (int k = 0; k < g.nz - 1; k += kBlock)
    for (int j = 0; j < g.ny - 1; j += kBlock)
      for (int i = 0; i < g.nx - 1; i += kBlock) {
        Block b{i, j, k, std::min(i + kBlock, g.nx - 1), std::min(j + kBlock, g.ny - 1), std::min(k + kBlock, g.nz - 1), {}, -1, 1};
        const Aabb cells{g.At(b.i0, b.j0, b.k0), g.At(b.i1, b.j1, b.k1)};
        Interval range;
        int pruned = -1;
        Field small = field.Pruned(root, cells, band, range, pruned);
        // Half a step of clearance on either side of zero is needed to skip a block; closer than
        // that, it is sampled.
        if (range.lo > 0.5f * step || range.hi < -0.5f * step) {
          b.sign = range.lo > 0 ? 1.0f : -1.0f;
        } else {
          b.field = std::move(small);
          b.root = pruned;
        }
        blocks.push_back(std::move(b));
      }
  // One vertex per crossed cell, at the mean of its edges' crossings, then onto the surface.
  std::vector<std::int32_t> vertexOf(std::size_t(points), -1);  // by the cell's lowest corner
  // Corner numbers are bits: 1 for x, 2 for y, 4 for z. The ends of an edge differ in one bit, so
  // {4, 6} runs along y at the far z.
  static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  // Block by block, in order: its points (those an earlier block shares are done), then its
  // vertices; its pruned field is then let go, so that only one is held at a time.
  std::size_t evaluated = 0;
  for (Block& b : blocks) {
    if (!b.field) continue;
    ++evaluated;
    for (int k = b.k0; k <= b.k1; ++k)
      for (int j = b.j0; j <= b.j1; ++j)
        for (int i = b.i0; i <= b.i1; ++i) {
          float& v = values[g.Index(i, j, k)];
          // A shared point keeps the value from the first block that sampled it, so both blocks
          // agree on its sign and on where the surface crosses.
          if (std::isnan(v)) v = b.field->Eval(b.root, g.At(i, j, k));
        }
    for (int k = b.k0; k < b.k1; ++k)
      for (int j = b.j0; j < b.j1; ++j)
        for (int i = b.i0; i < b.i1; ++i) {
          float corner[8];
          int inside = 0;
          for (int c = 0; c < 8; ++c) {
            corner[c] = values[g.Index(i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1))];
            inside += corner[c] < 0;
          }
          if (inside == 0 || inside == 8) continue;
          glm::vec3 sum(0);
          int crossings = 0;
          for (const auto& e : kEdges) {
            const float va = corner[e[0]], vb = corner[e[1]];
            if ((va < 0) == (vb < 0)) continue;
            // va = -1 and vb = 3 give t = 0.25. The signs differ, so the divisor is never zero; a
            // value of exactly 0 counts as outside.
            const float t = va / (va - vb);
            const glm::vec3 pa(e[0] & 1, (e[0] >> 1) & 1, (e[0] >> 2) & 1), pb(e[1] & 1, (e[1] >> 1) & 1, (e[1] >> 2) & 1);
            sum += pa + (pb - pa) * t;
            ++crossings;
          }
          glm::vec3 p = g.At(i, j, k) + sum / float(crossings) * step;
          const glm::vec3 start = p;
          // Two steps along the normal, each as long as the distance the field reports, pull the
          // mean onto the surface.
          for (int n = 0; n < 2; ++n) {
            const float d = b.field->Eval(b.root, p);
            p -= d * b.field->Normal(b.root, p, step * 0.1f);
          }
          const glm::vec3 moved = p - start;
          // The cap holds for both steps together, so a bad normal at a crease cannot throw the
          // vertex far from its cell.
          const float limit = 0.75f * step;
          if (glm::length(moved) > limit) p = start + moved * (limit / glm::length(moved));
          vertexOf[g.Index(i, j, k)] = std::int32_t(mesh.positions.size());
          mesh.positions.push_back(p);
        }
    b.field.reset();
    // The field is gone by now, so this flag tells the later passes which blocks were sampled.
    b.evaluated = true;
  }
  for (const Block& b : blocks) {
    if (b.evaluated) continue;
    for (int k = b.k0; k <= b.k1; ++k)
      for (int j = b.j0; j <= b.j1; ++j)
        for (int i = b.i0; i <= b.i1; ++i) {
          float& v = values[g.Index(i, j, k)];
          if (std::isnan(v)) v = b.sign * 2 * step;
        }
  }

  if (stats) *stats = {blocks.size(), evaluated, std::size_t(points)};

  // Takes the four cells around a crossed edge in loop order; swapping b and d reverses the
  // winding. A cell without a vertex has -1, and then no quad is made.
  auto quad = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, bool flip) {
    if (a < 0 || b < 0 || c < 0 || d < 0) return;
    if (flip) std::swap(b, d);
    const auto& P = mesh.positions;
    const bool shortA = glm::length(P[a] - P[c]) < glm::length(P[b] - P[d]);
    // Cuts along the shorter diagonal: a-c gives abc and acd, b-d gives abd and bcd.
    const std::int32_t tris[2][3] = {{a, b, shortA ? c : d}, {shortA ? a : b, c, d}};
    for (const auto& t : tris)
      if (t[0] != t[1] && t[1] != t[2] && t[0] != t[2])
        for (int v : t) mesh.indices.push_back(std::uint32_t(v));
  };
  auto cell = [&](int i, int j, int k) { return vertexOf[g.Index(i, j, k)]; };
  for (const Block& b : blocks) {
    if (!b.evaluated) continue;
    for (int k = b.k0; k < b.k1; ++k)
      for (int j = b.j0; j < b.j1; ++j)
        for (int i = b.i0; i < b.i1; ++i) {
          // A cell handles the three edges that leave its lowest corner, so an edge is not drawn
          // twice. The tests on i, j and k keep the lookups of the cells before it within the
          // grid. Going from inside to outside along the axis needs no flip.
          const bool in = values[g.Index(i, j, k)] < 0;
          if (j > 0 && k > 0 && in != (values[g.Index(i + 1, j, k)] < 0))
            quad(cell(i, j - 1, k - 1), cell(i, j, k - 1), cell(i, j, k), cell(i, j - 1, k), !in);
          if (i > 0 && k > 0 && in != (values[g.Index(i, j + 1, k)] < 0))
            quad(cell(i - 1, j, k - 1), cell(i - 1, j, k), cell(i, j, k), cell(i, j, k - 1), !in);
          if (i > 0 && j > 0 && in != (values[g.Index(i, j, k + 1)] < 0))
            quad(cell(i - 1, j - 1, k), cell(i, j - 1, k), cell(i, j, k), cell(i - 1, j, k), !in);
        }
  }
  return mesh;
}

}  // namespace bake::model
