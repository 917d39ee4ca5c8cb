/*
 * Cuts triangle meshes down and turns them into surfaces with normals, occlusion and texture
 * coordinates. The functions that cut a TriMesh edit its index list and end in Compact, which
 * renumbers the vertices, so indices kept from before a call are void after it. Shade then copies
 * positions and indices one to one into a Surface, and ProjectUvs rebuilds such a surface with
 * vertices split between charts.
 */
#include "model/mesh_ops.h"

#include <map>

#include <glm/geometric.hpp>
#include <meshoptimizer.h>

namespace bake::model {

// The new index is the size of `positions` before the push. Optional arrays follow what `from`
// has, so they stay one per vertex only if all vertices of this surface come from sources with the
// same arrays.
std::uint32_t Surface::CopyVertex(const Surface& from, std::uint32_t v) {
  const auto self = std::uint32_t(positions.size());
  positions.push_back(from.positions[v]);
  if (!from.normals.empty()) normals.push_back(from.normals[v]);
  if (!from.uvs.empty()) uvs.push_back(from.uvs[v]);
  if (!from.colors.empty()) colors.push_back(from.colors[v]);
  if (!from.occlusion.empty()) occlusion.push_back(from.occlusion[v]);
  if (!from.joints.empty()) joints.push_back(from.joints[v]);
  if (!from.weights.empty()) weights.push_back(from.weights[v]);
  return self;
}

void Compact(TriMesh& mesh) {
  // Signed 64-bit, so that -1 can mark an unseen vertex beside the whole range of 32-bit indices.
  std::vector<std::int64_t> remap(mesh.positions.size(), -1);
  std::vector<glm::vec3> kept;
  for (auto& i : mesh.indices) {
    // Vertices are numbered by first use in the index list: 5 2 7, 2 5 9 becomes 0 1 2, 1 0 3.
    if (remap[i] < 0) {
      remap[i] = std::int64_t(kept.size());
      kept.push_back(mesh.positions[i]);
    }
    i = std::uint32_t(remap[i]);
  }
  mesh.positions = std::move(kept);
}

void Simplify(TriMesh& mesh, std::size_t budget) {
  if (mesh.TriangleCount() <= budget || mesh.indices.empty()) {
    Compact(mesh);
    return;
  }
  std::vector<std::uint32_t> out(mesh.indices.size());
  float error = 0;
  // The target is in indices, so a budget of 1000 asks for 3000. The call also stops at its error
  // limit of 0.2 or where topology forbids a collapse, so the count can end above the target.
  std::size_t count = meshopt_simplify(out.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x,
                                       mesh.positions.size(), sizeof(glm::vec3), budget * 3, 0.2f, 0, &error);
  if (count > budget * 3)  // topology held it back: collapse by position alone
    count = meshopt_simplifySloppy(out.data(), out.data(), count, &mesh.positions[0].x, mesh.positions.size(),
                                   sizeof(glm::vec3), budget * 3, 1.0f, &error);
  // `out` was sized for the uncut mesh; only the first `count` entries are the result. They still
  // refer to the old positions, which Compact then trims.
  out.resize(count);
  mesh.indices = std::move(out);
  Compact(mesh);
}

void DropTriangles(TriMesh& mesh, const std::function<bool(glm::vec3, glm::vec3, glm::vec3)>& drop) {
  std::vector<std::uint32_t> kept;
  kept.reserve(mesh.indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (drop(mesh.positions[a], mesh.positions[b], mesh.positions[c])) continue;
    kept.insert(kept.end(), {a, b, c});
  }
  mesh.indices = std::move(kept);
  Compact(mesh);
}

void DropSpecks(TriMesh& mesh, float share) {
  // A union-find forest over vertices: each starts as its own root, and the corners of a triangle
  // are joined. Connection goes by index, so two vertices at the same place with different indices
  // do not link their pieces.
  std::vector<std::uint32_t> parent(mesh.positions.size());
  for (std::uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
  auto find = [&](std::uint32_t v) {
    while (parent[v] != v) v = parent[v] = parent[parent[v]];
    return v;
  };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (int k = 1; k < 3; ++k) parent[find(mesh.indices[t + std::size_t(k)])] = find(mesh.indices[t]);
  std::map<std::uint32_t, std::size_t> size;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) ++size[find(mesh.indices[t])];
  // Rounded down: 10000 triangles at 0.005 give 50, so a piece of 49 goes and one of 50 stays.
  // With 100 triangles it is 0 and nothing is dropped.
  const auto least = std::size_t(float(mesh.TriangleCount()) * share);
  std::vector<std::uint32_t> kept;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    if (size[find(mesh.indices[t])] >= least) kept.insert(kept.end(), mesh.indices.begin() + long(t), mesh.indices.begin() + long(t + 3));
  mesh.indices = std::move(kept);
  Compact(mesh);
}

Surface Shade(const TriMesh& mesh, const Field& field, int root, const Field& open, int openRoot, float reach, float floor) {
  Surface s;
  s.positions = mesh.positions;
  s.indices = mesh.indices;
  s.normals.reserve(s.positions.size());
  s.occlusion.reserve(s.positions.size());
  // The side each vertex's triangles face (by area). Where a thin wall has been cut down to its
  // budget, a vertex of one face may sit nearer the other face, and the field's gradient there
  // points through the wall: such a vertex takes the facing of its triangles instead.
  std::vector<glm::vec3> facing(s.positions.size(), glm::vec3(0));
  for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
    const std::uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
    // The cross product is as long as twice the triangle's area, so large triangles weigh more in
    // the sum.
    const glm::vec3 area = glm::cross(s.positions[b] - s.positions[a], s.positions[c] - s.positions[a]);
    for (const std::uint32_t v : {a, b, c}) facing[v] += area;
  }
  for (std::size_t v = 0; v < s.positions.size(); ++v) {
    const glm::vec3 p = s.positions[v];
    glm::vec3 n = field.Normal(root, p, 1.5e-3f);
    // A vertex that no triangle uses has a zero facing; the dot product is then 0, and the zero
    // vector is never normalised.
    if (glm::dot(n, facing[v]) < 0) n = glm::normalize(facing[v]);
    s.normals.push_back(n);
    // With reach 0.05 and an open distance of 0.0125, a is 0.25, its root 0.5, and a floor of 0.45
    // gives 0.45 + 0.55 * 0.5 = 0.725. A sample inside something clamps to 0 and gives the floor.
    const float a = std::clamp(open.Eval(openRoot, p + n * reach) / reach, 0.0f, 1.0f);
    s.occlusion.push_back(floor + (1 - floor) * std::sqrt(a));
  }
  return s;
}

void ProjectUvs(Surface& surface, const std::function<glm::vec2(glm::vec3, int chart)>& project) {
  Surface out;
  // Keyed by old vertex and chart, so triangles of one chart go on sharing a vertex, and a vertex
  // is copied once for each chart that uses it.
  std::map<std::pair<std::uint32_t, int>, std::uint32_t> made;
  for (std::size_t t = 0; t + 2 < surface.indices.size(); t += 3) {
    const glm::vec3 a = surface.positions[surface.indices[t]], b = surface.positions[surface.indices[t + 1]],
                    c = surface.positions[surface.indices[t + 2]];
    const glm::vec3 n = glm::abs(glm::cross(b - a, c - a));
    // The largest component picks the chart: (0.2, 0.9, 0.1) gives 1. Ties go to x before y before
    // z, so a triangle without area lands in chart 0.
    const int chart = n.x >= n.y && n.x >= n.z ? 0 : n.y >= n.z ? 1 : 2;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t v = surface.indices[t + std::size_t(k)];
      auto [it, fresh] = made.try_emplace({v, chart}, 0);
      if (fresh) {
        it->second = out.CopyVertex(surface, v);
        // CopyVertex adds a uv only if the source has them; otherwise the array is grown here
        // before it is written.
        if (surface.uvs.empty()) out.uvs.resize(out.positions.size());
        out.uvs[it->second] = project(surface.positions[v], chart);
      }
      out.indices.push_back(it->second);
    }
  }
  // Replaced only at the end, since the loop reads the old arrays throughout. Vertices no triangle
  // used are gone.
  surface = std::move(out);
}

}  // namespace bake::model
