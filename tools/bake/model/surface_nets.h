#pragma once
// The zero surface of a distance field as triangles, by surface nets: one vertex in each grid
// cell the surface crosses, one quad across each crossed grid edge. Blocks of cells whose value
// interval keeps away from zero are skipped, and each block is evaluated with the field pruned
// to it, so empty space and far shapes cost next to nothing. Vertices are then moved onto the
// surface along the gradient (by at most most of a step). Triangles wind counter-clockwise seen
// from outside (right-handed). Any thread.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "model/field.h"

namespace bake::model {

struct TriMesh {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;
  std::size_t TriangleCount() const { return indices.size() / 3; }
};

struct MeshingStats {
  std::size_t blocks = 0, evaluated = 0, points = 0;
};

// Meshes the tree at `root` inside `box` (clipped to the tree's bounds). Throws
// std::runtime_error when the box is unbounded or would need more than ~64 M grid points.
TriMesh SurfaceNets(const Field& field, int root, const Aabb& box, float step, MeshingStats* stats = nullptr);

}  // namespace bake::model
