/*
 * Copies a mesh's arrays into GL buffers and records their layout in a vertex array. UploadMesh
 * does nothing while the context and version recorded in mesh.gpu still match; otherwise it checks
 * the arrays, packs the vertex data end to end and writes the indices in the order DrawOrder
 * gives. Attributes the mesh lacks are disabled and read the values from SetVertexDefaults.
 * Buffers of destroyed meshes wait in FreedMeshBuffers until DeleteFreedMeshes runs. All of it
 * needs the matching GL context to be current.
 */
#include "engine/render/mesh_upload.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <meshoptimizer.h>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kOcclusion, kBones, kWeights };

template <class T>
std::size_t Append(std::vector<std::uint8_t>& bytes, const std::vector<T>& array) {
  // The offset returned is where this array starts: with 100 positions and 100 normals, the
  // normals start at byte 1200 and the uvs at 2400. Every element size used here is a multiple of
  // 4, so the offsets stay aligned for GL.
  const std::size_t offset = bytes.size();
  bytes.resize(offset + array.size() * sizeof(T));
  if (!array.empty()) std::memcpy(bytes.data() + offset, array.data(), array.size() * sizeof(T));
  return offset;
}

void Float(GLuint attribute, int count, GLenum type, bool normalised, std::size_t offset, bool present) {
  if (!present) return glDisableVertexAttribArray(attribute);
  glEnableVertexAttribArray(attribute);
  // Captures the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer must be
  // bound first. Stride 0 means tightly packed.
  glVertexAttribPointer(attribute, count, type, normalised, 0, reinterpret_cast<const void*>(offset));
}

// `indices` with each submesh's triangles reordered so that they reuse the vertices just shaded
// (a vertex stage that keeps only a few recent vertices shades fewer); as given when ranges overlap.
void AppendInDrawOrder(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& indices,
                       std::vector<Submesh> ranges, std::size_t vertices) {
  // Everything is copied first, so indices outside all ranges, and the early return below, still
  // leave a complete list.
  const std::size_t at = out.size();
  out.insert(out.end(), indices.begin(), indices.end());
  if (ranges.empty()) ranges.push_back({0, std::uint32_t(indices.size())});
  // Sorted so that comparing neighbours is enough to find an overlap: {0, 6} and {3, 6} overlap
  // because 3 < 6. Reordering both would let the second overwrite triangles of the first. `ranges`
  // is a copy, so the mesh's submesh order is unchanged.
  std::sort(ranges.begin(), ranges.end(), [](Submesh a, Submesh b) { return a.firstIndex < b.firstIndex; });
  for (std::size_t i = 1; i < ranges.size(); ++i)
    if (ranges[i].firstIndex < ranges[i - 1].firstIndex + ranges[i - 1].indexCount) return;
  // Triangles move only within their own range, so firstIndex and indexCount stay true for the
  // uploaded buffer.
  for (Submesh r : ranges)
    meshopt_optimizeVertexCache(out.data() + at + r.firstIndex, indices.data() + r.firstIndex, r.indexCount, vertices);
}

// The mesh's indices, then each level's.
std::vector<std::uint32_t> DrawOrder(const Mesh& mesh) {
  // This layout must agree with Mesh::GetSubmesh(lod, i): with 3000 mesh indices and a first level
  // of 1500, the second level starts at 4500.
  std::vector<std::uint32_t> all;
  AppendInDrawOrder(all, mesh.indices, mesh.submeshes, mesh.positions.size());
  for (const MeshLod& lod : mesh.lods) AppendInDrawOrder(all, lod.indices, lod.submeshes, mesh.positions.size());
  return all;
}

}  // namespace

// These values belong to the context, not to a vertex array, so they serve every mesh drawn in it.
void SetVertexDefaults() {
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib2f(kUv, 0, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  glVertexAttrib1f(kOcclusion, 1);
  glVertexAttribI4ui(kBones, 0, 0, 0, 0);
  glVertexAttrib4f(kWeights, 1, 0, 0, 0);
}

bool UploadMesh(const Mesh& mesh, std::uint64_t context) {
  Mesh::Gpu& gpu = mesh.gpu;
  if (gpu.context == context && gpu.version == mesh.Version()) return !gpu.failed;
  if (gpu.context != context) gpu = {};  // names of a context that is gone
  gpu.context = context;
  // Recorded before the check, so a broken mesh is not examined again each draw, only after its
  // next Changed().
  gpu.version = mesh.Version();
  if (std::string problem = mesh.Problem(); !problem.empty()) {
    // `failed` survives a version change, so a mesh that is edited and still broken is not logged
    // again until an upload has succeeded in between.
    if (!gpu.failed) log::Error("{}; not drawn", problem);
    gpu.failed = true;
    return false;
  }
  gpu.failed = false;
  std::vector<std::uint8_t> bytes;
  const std::size_t position = Append(bytes, mesh.positions), normal = Append(bytes, mesh.normals),
                    uv = Append(bytes, mesh.uvs), color = Append(bytes, mesh.colors),
                    occlusion = Append(bytes, mesh.occlusion), bones = Append(bytes, mesh.boneIndices),
                    weights = Append(bytes, mesh.boneWeights);
  // A new version refills the existing objects; names are generated only the first time in a
  // context.
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so this must come while the
  // vertex array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  const std::vector<std::uint32_t> all = DrawOrder(mesh);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(all.size() * 4), all.data(), GL_STATIC_DRAW);
  Float(kPosition, 3, GL_FLOAT, false, position, true);
  Float(kNormal, 3, GL_FLOAT, false, normal, !mesh.normals.empty());
  Float(kUv, 2, GL_FLOAT, false, uv, !mesh.uvs.empty());
  Float(kColor, 4, GL_UNSIGNED_BYTE, true, color, !mesh.colors.empty());
  Float(kOcclusion, 1, GL_FLOAT, false, occlusion, !mesh.occlusion.empty());
  if (mesh.boneIndices.empty()) {
    glDisableVertexAttribArray(kBones);
  } else {
    glEnableVertexAttribArray(kBones);
    glVertexAttribIPointer(kBones, 4, GL_UNSIGNED_SHORT, 0, reinterpret_cast<const void*>(bones));
  }
  Float(kWeights, 4, GL_FLOAT, false, weights, !mesh.boneWeights.empty());
  // Unbound so that later index buffer bindings do not change this mesh's vertex array.
  glBindVertexArray(0);
  return true;
}

void DeleteFreedMeshes(std::uint64_t context) {
  for (const Mesh::Gpu& gpu : FreedMeshBuffers()) {
    // GL names mean something only in their own context; here the same number could belong to
    // another mesh. Such entries are dropped by the clear below.
    if (gpu.context != context) continue;
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
  }
  FreedMeshBuffers().clear();
}

}  // namespace engine
