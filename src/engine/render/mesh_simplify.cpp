/*
 * Makes a coarser index list for a mesh with meshoptimizer and appends it as a level of detail.
 * Submeshes are simplified one at a time, so the level's ranges stay matched to the mesh's
 * material slots. The level is built aside and added only if it saves enough, so a refusal leaves
 * the mesh untouched.
 */
#include "engine/render/mesh_simplify.h"

#include <algorithm>

#include <meshoptimizer.h>

#include "engine/render/model.h"

namespace engine {
namespace {
constexpr std::size_t kSmallest = 64;  // triangles: below this a level saves nothing worth a draw's switch
}

bool AddSimplifiedLod(Mesh& mesh, float distance, float keep, float maxError) {
  if (mesh.TriangleCount() < kSmallest || mesh.positions.empty() || !mesh.Problem().empty()) return false;
  // An equal distance is refused too, which keeps the distances strictly ascending.
  if (!mesh.lods.empty() && distance <= mesh.lods.back().distance) return false;
  MeshLod lod;
  lod.distance = distance;
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < mesh.SubmeshCount(); ++i) {
    const Submesh sub = mesh.GetSubmesh(i);
    const std::uint32_t* source = mesh.indices.data() + sub.firstIndex;
    // Room for the whole source range, not just the target: the simplifier may need that much
    // while it works.
    out.resize(sub.indexCount);
    // Rounded down to whole triangles: 3000 indices at keep 0.5 give 500 triangles, so 1500. The
    // error limit can stop the collapse before it gets there.
    const std::size_t target = std::size_t(float(sub.indexCount / 3) * std::clamp(keep, 0.f, 1.f)) * 3;
    const std::size_t count = meshopt_simplify(out.data(), source, sub.indexCount, &mesh.positions[0].x,
                                               mesh.positions.size(), sizeof(glm::vec3), target, maxError, 0, nullptr);
    lod.submeshes.push_back({std::uint32_t(lod.indices.size()), std::uint32_t(count)});
    lod.indices.insert(lod.indices.end(), out.begin(), out.begin() + std::ptrdiff_t(count));
  }
  // Integer form of "more than nine tenths": from 3000 indices a level of 2700 is kept and one of
  // 2703 is dropped.
  if (lod.indices.size() * 10 > mesh.indices.size() * 9) return false;
  mesh.lods.push_back(std::move(lod));
  mesh.Changed();  // uploads the indices again, the level's with them
  return true;
}

void AddSimplifiedLods(const Model& model, float distance, float keep, float maxError) {
  for (const ModelMesh& m : model.meshes)
    if (m.mesh && m.mesh->lods.empty()) AddSimplifiedLod(*m.mesh, distance, keep, maxError);
}

}  // namespace engine
