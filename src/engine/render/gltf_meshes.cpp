// glTF meshes: each mesh's triangle primitives into one Mesh, a submesh and material slot each.
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <tiny_gltf.h>

#include "engine/core/log.h"
#include "engine/render/gltf_accessors.h"
#include "engine/render/gltf_mirror.h"
#include "engine/render/model.h"

namespace engine::gltf {
namespace {

// The accessor's index, or -1 when the primitive lacks the attribute.
int Attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// Area-weighted vertex normals, for a primitive that has none.
void ComputeNormals(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex) {
  // ReadMesh has already filled these normals with its fallback (0, 1, 0), which would tilt the
  // sums if it were not cleared.
  for (std::size_t v = firstVertex; v < mesh.positions.size(); ++v) mesh.normals[v] = glm::vec3(0);
  // Runs to the end of the index list, so it must be called after this primitive's indices are
  // appended and before the next primitive's.
  for (std::size_t t = firstIndex; t + 2 < mesh.indices.size(); t += 3) {
    const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // Left-handed: the outward normal is the negated cross of a front face's edges.
    const glm::vec3 n = -glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // The cross product is left unnormalised: its length is twice the triangle's area, which gives
    // the weighting. For (0,0,0), (1,0,0), (0,1,0) the cross is (0,0,1) and n is (0,0,-1).
    for (auto i : {a, b, c}) mesh.normals[i] += n;
  }
  // A vertex in no triangle, or only in degenerate ones, has a zero sum that cannot be normalised;
  // it gets straight up instead.
  for (std::size_t v = firstVertex; v < mesh.positions.size(); ++v)
    mesh.normals[v] = glm::length(mesh.normals[v]) > 0 ? glm::normalize(mesh.normals[v]) : glm::vec3(0, 1, 0);
}

}  // namespace

// Appends each primitive's vertices and indices to shared arrays, padding attributes it lacks,
// then records its index range and material. Throws std::runtime_error for data that does not fit
// together.
ModelMesh ReadMesh(const tinygltf::Model& file, int index, const Model& model) {
  const tinygltf::Mesh& src = file.meshes[std::size_t(index)];
  ModelMesh out;
  out.mesh = std::make_shared<Mesh>(src.name.empty() ? fmt::format("mesh{}", index) : src.name);
  Mesh& mesh = *out.mesh;
  // Decided over all primitives before any is read. The arrays are shared, so once one primitive
  // has colours the others must add white for their vertices, or the colour array would be shorter
  // than the positions and Problem would refuse the mesh.
  bool skinned = false, colored = false, occluded = false;
  for (const auto& p : src.primitives) {
    skinned |= Attribute(p, "JOINTS_0") >= 0;
    colored |= Attribute(p, "COLOR_0") >= 0;
    occluded |= Attribute(p, "_OCCLUSION") >= 0;
  }
  for (const auto& p : src.primitives) {
    // An unset mode (-1) means triangles, the glTF default.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
      log::Warn("mesh {}: a primitive of mode {} is not triangles; left out", mesh.name, p.mode);
      continue;
    }
    const int position = Attribute(p, "POSITION");
    if (position < 0) throw std::runtime_error(fmt::format("mesh {}: a primitive without positions", mesh.name));
    // Both starts are taken before anything is appended; the index shift, the normals and the
    // submesh range below depend on them.
    const std::size_t first = mesh.positions.size(), count = Count(file, position), firstIndex = mesh.indices.size();
    const std::vector<float> xyz = ReadFloats(file, position, 3);
    for (std::size_t v = 0; v < count; ++v) mesh.positions.push_back(Mirror(glm::vec3(xyz[v * 3], xyz[v * 3 + 1], xyz[v * 3 + 2])));
    // Adds exactly `count` elements to `array`, converted by `make` or, without the attribute, all
    // equal to `fallback`. An attribute of another length is refused, since elements are matched
    // to vertices by position.
    auto read = [&](const char* name, int components, auto& array, auto make, auto fallback) {
      const int a = Attribute(p, name);
      if (a >= 0 && Count(file, a) != count) throw std::runtime_error(fmt::format("mesh {}: {} is not one a vertex", mesh.name, name));
      const std::vector<float> f = a >= 0 ? ReadFloats(file, a, components) : std::vector<float>{};
      for (std::size_t v = 0; v < count; ++v) array.push_back(a >= 0 ? make(&f[v * components]) : fallback);
    };
    read("NORMAL", 3, mesh.normals, [](const float* f) { return Mirror(glm::vec3(f[0], f[1], f[2])); }, glm::vec3(0, 1, 0));
    read("TEXCOORD_0", 2, mesh.uvs, [](const float* f) { return glm::vec2(f[0], f[1]); }, glm::vec2(0));
    if (colored) {
      const int a = Attribute(p, "COLOR_0");
      // Colours may come as RGB or RGBA; with three components alpha is taken as 1.
      const int components = a >= 0 && file.accessors[std::size_t(a)].type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
      read("COLOR_0", components, mesh.colors, [&](const float* f) {
        return glm::u8vec4(glm::round(glm::clamp(glm::vec4(f[0], f[1], f[2], components == 4 ? f[3] : 1.0f), 0.0f, 1.0f) * 255.0f));
      }, glm::u8vec4(255));
    }
    if (occluded) read("_OCCLUSION", 1, mesh.occlusion, [](const float* f) { return f[0]; }, 1.0f);
    if (skinned) {
      const int joints = Attribute(p, "JOINTS_0");
      // A primitive without joints in a skinned mesh is bound wholly to joint 0, through these
      // zeros and the weight fallback (1, 0, 0, 0).
      std::vector<std::uint32_t> j = joints >= 0 ? ReadIntegers(file, joints, 4) : std::vector<std::uint32_t>(count * 4, 0);
      for (std::size_t v = 0; v < count; ++v) mesh.boneIndices.push_back(glm::u16vec4(j[v * 4], j[v * 4 + 1], j[v * 4 + 2], j[v * 4 + 3]));
      read("WEIGHTS_0", 4, mesh.boneWeights, [](const float* f) {
        const glm::vec4 w(f[0], f[1], f[2], f[3]);
        const float sum = w.x + w.y + w.z + w.w;
        // Weights are scaled to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A zero sum
        // would divide by zero, so the first joint takes all.
        return sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0);
      }, glm::vec4(1, 0, 0, 0));
    }
    if (p.indices >= 0) {
      // The file counts vertices from the start of the primitive. If 24 vertices came before it,
      // its index 3 becomes 27.
      for (std::uint32_t i : ReadIntegers(file, p.indices, 1)) mesh.indices.push_back(std::uint32_t(first) + i);
    } else {
      for (std::size_t v = 0; v < count; ++v) mesh.indices.push_back(std::uint32_t(first + v));
    }
    if (Attribute(p, "NORMAL") < 0) ComputeNormals(mesh, first, firstIndex);
    mesh.submeshes.push_back({std::uint32_t(firstIndex), std::uint32_t(mesh.indices.size() - firstIndex)});
    // A missing or unknown material still takes a slot, with a default Material, so that slot n
    // belongs to submesh n. A primitive left out above adds neither.
    const bool known = p.material >= 0 && std::size_t(p.material) < model.materials.size();
    out.materials.push_back(known ? model.materials[std::size_t(p.material)] : std::make_shared<Material>());
  }
  // Checked before Changed, so bounds and the highest bone are worked out only for a consistent
  // mesh.
  if (std::string problem = mesh.Problem(); !problem.empty()) throw std::runtime_error(problem);
  mesh.Changed();
  return out;
}

}  // namespace engine::gltf
