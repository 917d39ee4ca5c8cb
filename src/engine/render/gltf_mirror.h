#pragma once
// From glTF's right-handed space to this engine's left-handed one: z is mirrored, M' = S M S
// with S = diag(1, 1, -1). A mirrored triangle keeps its facing under the left-handed view, so
// winding is left as it is. Internal to the glTF loader.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tinygltf {
class Model;
}

namespace engine {
struct Model;
}

namespace engine::gltf {

inline glm::vec3 Mirror(glm::vec3 v) { return {v.x, v.y, -v.z}; }
// The same turn seen in the mirror: the axis's x and y flip, which reverses the sense of turn.
inline glm::quat Mirror(glm::quat q) { return {q.w, -q.x, -q.y, q.z}; }
inline glm::mat4 MirrorMatrix(glm::mat4 m) {
  const glm::mat4 s(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1);
  return s * m * s;
}

// Fills model.nodes and model.roots from the file.
void ReadNodes(const tinygltf::Model& file, Model& model);

}  // namespace engine::gltf
