#pragma once
// What happens to a meshed surface on its way into a model: cutting it to its triangle budget,
// dropping triangles nobody can see, and the per-vertex attributes the renderer reads. Any thread.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "model/field.h"
#include "model/surface_nets.h"

namespace bake::model {

// A mesh with every attribute the model file can carry; optional arrays are empty or one a vertex.
struct Surface {
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;
  std::vector<float> occlusion;
  std::vector<glm::uvec4> joints;
  std::vector<glm::vec4> weights;
  std::vector<std::uint32_t> indices;
  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Appends a vertex copied from vertex `v` of `from` (every array `from` has).
  std::uint32_t CopyVertex(const Surface& from, std::uint32_t v);
};

// Fewer triangles, at most `budget`, keeping the shape; then unused vertices are dropped.
void Simplify(TriMesh& mesh, std::size_t budget);
// Removes the triangles for which `drop(a, b, c)` holds, then unused vertices.
void DropTriangles(TriMesh& mesh, const std::function<bool(glm::vec3, glm::vec3, glm::vec3)>& drop);
// Removes the pieces of surface (connected by shared vertices) smaller than `share` of the
// mesh's triangles: the specks a cut leaves behind.
void DropSpecks(TriMesh& mesh, float share = 0.005f);
// Drops vertices no triangle uses, keeping order.
void Compact(TriMesh& mesh);

// Normals from the field's gradient; occlusion from one sample of `open` (the field of everything
// around) at `reach` along the normal: 1 in the open, down to `floor` in a crease.
Surface Shade(const TriMesh& mesh, const Field& field, int root, const Field& open, int openRoot, float reach = 0.05f,
              float floor = 0.45f);

// Splits vertices where triangles on either side take different flat projections of `project`
// (one of three charts by the triangle's normal: x, y or z), and writes uvs = project(p, chart).
void ProjectUvs(Surface& surface, const std::function<glm::vec2(glm::vec3, int chart)>& project);

}  // namespace bake::model
