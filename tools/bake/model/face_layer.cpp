/*
 * Copies whole triangles of the body into a new surface, sharing vertices through an old-to-new
 * index map, and projects uvs flat along z.
 */
#include "model/face_layer.h"

#include <map>

#include <glm/geometric.hpp>

namespace bake::model {

Surface FaceLayer(const Surface& body, const FaceRecipe& face, float lift) {
  auto inside = [&](std::uint32_t v) {
    const glm::vec3 p = body.positions[v];
    return std::abs(p.x) < face.width * 0.5f && p.y < face.top && p.y > face.top - face.height && p.z > 0 &&
           body.normals[v].z > 0.1f;
  };
  Surface out;
  std::map<std::uint32_t, std::uint32_t> made;
  for (std::size_t t = 0; t + 2 < body.indices.size(); t += 3) {
    const std::uint32_t tri[3] = {body.indices[t], body.indices[t + 1], body.indices[t + 2]};
    // One corner outside drops the whole triangle; nothing is clipped, so every uv stays between 0
    // and 1.
    if (!inside(tri[0]) || !inside(tri[1]) || !inside(tri[2])) continue;
    for (std::uint32_t v : tri) {
      auto [it, fresh] = made.try_emplace(v, 0);
      if (fresh) {
        it->second = out.CopyVertex(body, v);
        const glm::vec3 p = body.positions[v];
        out.positions.back() += body.normals[v] * lift;
        // Uses the unlifted position, so `lift` can't shift the picture: at width 0.2, x = 0.05
        // gives u = 0.15 / 0.2 = 0.75.
        out.uvs.push_back({(p.x + face.width * 0.5f) / face.width, (face.top - p.y) / face.height});
      }
      out.indices.push_back(it->second);
    }
  }
  if (!out.occlusion.empty())
    for (float& o : out.occlusion) o = 1;  // the picture carries its own shading
  return out;
}

}  // namespace bake::model
