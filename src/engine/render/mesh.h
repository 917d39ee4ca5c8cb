#pragma once
// Mesh: triangles with optional per-vertex normals, uvs, colours, ambient occlusion and skin
// weights, split into submeshes (ranges of the index list, one material slot each). Vertex arrays
// are either empty or as long as `positions`; the draw checks that and skips a mesh that breaks it,
// logging once. Main thread only.
//
// The mesh is kept on the CPU; the renderer uploads it on first draw and again after Changed().
// Space is left-handed and a front face winds counter-clockwise as seen from outside.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{0}, max{0};
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

struct Submesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// A coarser version of a mesh's triangles over the same vertices, drawn from `distance` on (from
// the camera to the renderer's bounds). Its submeshes are ranges of its own index list and match
// the mesh's one for one; it is made from the triangles, so remake it after changing them.
struct MeshLod {
  float distance = 0;
  std::vector<std::uint32_t> indices;
  std::vector<Submesh> submeshes;
};

class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name(std::move(name)) {}
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;            // v = 0 at the top row of a texture
  std::vector<glm::u8vec4> colors;       // white when empty
  std::vector<float> occlusion;          // 1 = open; 1 when empty
  std::vector<glm::u16vec4> boneIndices; // into the skinned renderer's bone list
  std::vector<glm::vec4> boneWeights;    // summing to 1
  std::vector<std::uint32_t> indices;    // triangles
  std::vector<Submesh> submeshes;        // one covering every index when empty
  std::vector<MeshLod> lods;             // in ascending distance

  // Call after editing the arrays: the bounds are recomputed and the next draw uploads again.
  void Changed();
  const Bounds& LocalBounds() const { return bounds_; }
  // The highest bone index in boneIndices (weighted or not), -1 without; as of the last Changed().
  int MaxBoneIndex() const { return maxBone_; }
  std::size_t SubmeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
  Submesh GetSubmesh(std::size_t i) const;
  std::size_t TriangleCount() const { return indices.size() / 3; }
  // The level drawn at `distance` (-1: the mesh itself), and its submesh `i` as a range of the
  // uploaded index buffer, which holds the mesh's indices and then each level's.
  int LodAt(float distance) const;
  Submesh GetSubmesh(int lod, std::size_t i) const;
  // Why the arrays do not fit together, or empty when they do.
  std::string Problem() const;
  std::uint32_t Version() const { return version_; }

  // The renderer's upload; only the renderer touches these.
  struct Gpu {
    std::uint32_t vao = 0, vbo = 0, ibo = 0;
    std::uint32_t version = 0;
    std::uint64_t context = 0;  // the renderer that made them
    bool failed = false;
  };
  mutable Gpu gpu;

 private:
  Bounds bounds_;
  int maxBone_ = -1;
  std::uint32_t version_ = 1;
};

// GL objects of meshes freed since the last frame; the renderer deletes them on the main thread.
std::vector<Mesh::Gpu>& FreedMeshBuffers();

}  // namespace engine
