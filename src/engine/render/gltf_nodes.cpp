// glTF nodes into ModelNodes: names, tree and mirrored placement.
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/render/gltf_mirror.h"
#include "engine/render/model.h"

namespace engine::gltf {

// Needs model.meshes and model.skins filled, as numbers outside them become -1. Nodes keep the
// file's order, so child and joint numbers hold unchanged.
void ReadNodes(const tinygltf::Model& file, Model& model) {
  const int count = int(file.nodes.size());
  model.nodes.resize(file.nodes.size());
  for (int i = 0; i < count; ++i) {
    const tinygltf::Node& src = file.nodes[std::size_t(i)];
    ModelNode& node = model.nodes[std::size_t(i)];
    node.name = src.name.empty() ? fmt::format("node{}", i) : src.name;
    node.mesh = src.mesh >= 0 && std::size_t(src.mesh) < model.meshes.size() ? src.mesh : -1;
    node.skin = src.skin >= 0 && std::size_t(src.skin) < model.skins.size() ? src.skin : -1;
    // The string is there because LoadGltf asks the reader to keep the original JSON.
    if (!src.extras_json_string.empty()) node.extras = nlohmann::json::parse(src.extras_json_string);
    // A node gives either a matrix or separate parts. The matrix is mirrored first and then split;
    // skew and perspective are dropped.
    if (src.matrix.size() == 16) {
      glm::dmat4 m = glm::make_mat4(src.matrix.data());
      glm::vec3 skew;
      glm::vec4 perspective;
      glm::decompose(MirrorMatrix(glm::mat4(m)), node.scale, node.rotation, node.position, skew, perspective);
    } else {
      if (src.translation.size() == 3) node.position = Mirror(glm::vec3(src.translation[0], src.translation[1], src.translation[2]));
      // glTF stores x, y, z, w, while glm's constructor takes w first.
      if (src.rotation.size() == 4)
        node.rotation = Mirror(glm::quat(float(src.rotation[3]), float(src.rotation[0]), float(src.rotation[1]), float(src.rotation[2])));
      // Scale is not mirrored: a diagonal matrix is the same after S M S.
      if (src.scale.size() == 3) node.scale = glm::vec3(src.scale[0], src.scale[1], src.scale[2]);
    }
    for (int child : src.children) {
      // A child that already has a parent is refused, which also catches one listed twice.
      if (child < 0 || child >= count || child == i || model.nodes[std::size_t(child)].parent >= 0)
        throw std::runtime_error(fmt::format("node {} has a child {} that is not a tree's", i, child));
      model.nodes[std::size_t(child)].parent = i;
      node.children.push_back(child);
    }
  }
  // A cycle would leave nodes that never reach a root.
  for (int i = 0; i < count; ++i) {
    int steps = 0;
    // Climbing through `count` nodes takes at most `count` steps. With three nodes, a fourth step
    // proves a cycle. Nodes 0 and 1 naming each other pass the check above and are caught here.
    for (int n = i; n >= 0; n = model.nodes[std::size_t(n)].parent)
      if (++steps > count) throw std::runtime_error(fmt::format("node {} is in a cycle", i));
  }
  // Without a default scene the first is used; with no usable scene, every parentless node becomes
  // a root.
  const int scene = file.defaultScene >= 0 ? file.defaultScene : (file.scenes.empty() ? -1 : 0);
  if (scene >= 0 && std::size_t(scene) < file.scenes.size()) {
    for (int root : file.scenes[std::size_t(scene)].nodes)
      if (root >= 0 && root < count && model.nodes[std::size_t(root)].parent < 0) model.roots.push_back(root);
  } else {
    for (int i = 0; i < count; ++i)
      if (model.nodes[std::size_t(i)].parent < 0) model.roots.push_back(i);
  }
}

}  // namespace engine::gltf
