/*
 * Keeps a mesh's derived data in step with its arrays, picks index ranges for drawing and checks
 * that the arrays agree. After an edit, Problem should come back empty before Changed is called.
 * GPU names outlive the mesh in a list of freed buffers.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

std::vector<Mesh::Gpu>& FreedMeshBuffers() {
  static std::vector<Mesh::Gpu> freed;
  return freed;
}

Mesh::~Mesh() {
  // No GL call is made here, as that would need a current context; a mesh without buffers adds
  // nothing.
  if (gpu.vao || gpu.vbo || gpu.ibo) FreedMeshBuffers().push_back(gpu);
}

void Mesh::Changed() {
  ++version_;
  bounds_ = {};
  maxBone_ = -1;
  for (const auto& b : boneIndices)
    for (int k = 0; k < 4; ++k) maxBone_ = std::max(maxBone_, int(b[k]));
  if (positions.empty()) return;
  // Starts from a real vertex, so the box does not take in the origin by accident.
  bounds_.min = bounds_.max = positions[0];
  for (const auto& p : positions) {
    bounds_.min = glm::min(bounds_.min, p);
    bounds_.max = glm::max(bounds_.max, p);
  }
}

Submesh Mesh::GetSubmesh(std::size_t i) const {
  if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  // A number past the end gives the last submesh.
  return submeshes[std::min(i, submeshes.size() - 1)];
}

int Mesh::LodAt(float distance) const {
  int level = -1;
  // The last level reached wins, so levels must go from near to far. With levels at 10 and 30,
  // distance 20 gives 0 and distance 5 gives -1, the full mesh.
  for (std::size_t l = 0; l < lods.size(); ++l)
    if (distance >= lods[l].distance) level = int(l);
  return level;
}

Submesh Mesh::GetSubmesh(int lod, std::size_t i) const {
  if (lod < 0) return GetSubmesh(i);
  // Levels follow the full index list: after 300 full indices and 120 of level 0, level 1 starts
  // at 420.
  std::size_t offset = indices.size();
  for (int l = 0; l < lod; ++l) offset += lods[std::size_t(l)].indices.size();
  Submesh s = lods[std::size_t(lod)].submeshes[i];
  s.firstIndex += std::uint32_t(offset);
  return s;
}

std::string Mesh::Problem() const {
  const std::size_t n = positions.size();
  // Empty is allowed: these arrays are optional.
  auto bad = [n](std::size_t size) { return size != 0 && size != n; };
  if (bad(normals.size()) || bad(uvs.size()) || bad(colors.size()) || bad(occlusion.size()) ||
      bad(boneIndices.size()) || bad(boneWeights.size()))
    return fmt::format("mesh {}: a vertex array is not as long as the {} positions", name, n);
  if (boneIndices.size() != boneWeights.size())
    return fmt::format("mesh {}: bone indices without weights or weights without indices", name);
  if (indices.size() % 3) return fmt::format("mesh {}: {} indices do not make triangles", name, indices.size());
  for (auto i : indices)
    if (i >= n) return fmt::format("mesh {}: index {} past the {} vertices", name, i, n);
  for (const auto& s : submeshes)
    if (std::uint64_t(s.firstIndex) + s.indexCount > indices.size())
      return fmt::format("mesh {}: a submesh runs past the index list", name);
  for (const MeshLod& lod : lods) {
    if (lod.submeshes.size() != SubmeshCount()) return fmt::format("mesh {}: a level of detail lacks submeshes", name);
    for (auto i : lod.indices)
      if (i >= n) return fmt::format("mesh {}: a level of detail's index {} past the {} vertices", name, i, n);
    for (const auto& s : lod.submeshes)
      if (std::uint64_t(s.firstIndex) + s.indexCount > lod.indices.size())
        return fmt::format("mesh {}: a level of detail's submesh runs past its index list", name);
  }
  return {};
}

}  // namespace engine
