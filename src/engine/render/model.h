#pragma once
// Model: what a glTF 2.0 file holds, in this engine's terms and left-handed space: a node tree,
// meshes (a glTF mesh's primitives become one Mesh's submeshes, one material slot each),
// materials, textures and skins. It is plain data, shared between every instance made from it.
//
// LoadGltf reads any valid .glb or .gltf (embedded or external buffers and images), so that an
// artist's export can replace a baked model. glTF is right-handed; the loader mirrors z on the
// way in (positions, normals, node placements, inverse bind matrices). Throws std::runtime_error
// naming the file and the reason for a file it cannot read. Safe on a worker thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class SceneObject;

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  int mesh = -1;  // into Model::meshes
  int skin = -1;  // into Model::skins
  // The node's "extras" as the file holds them (null when it has none): what a baker or an
  // artist's tool leaves there for game code, in the file's own (right-handed) terms. The
  // engine reads none of it.
  nlohmann::json extras;
};

struct ModelMesh {
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;  // one per submesh
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;  // nodes, in the order of the mesh's bone indices
  std::vector<glm::mat4> inverseBindMatrices;
};

struct Model {
  std::string name;
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // of the file's default scene (every parentless node when it has none)
  std::vector<ModelMesh> meshes;
  std::vector<ModelSkin> skins;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Texture>> textures;
};

// `file` names the model in errors and tells .glb from .gltf; external files are read from
// `folder` / their uri and must stay inside `root` (an empty root refuses them).
std::shared_ptr<Model> LoadGltf(std::string_view bytes, const std::string& file, const std::filesystem::path& root);

// Builds the model as scene objects under `parent` (a root of the active scene when null): one
// object named after the model, holding one object per root node, and so on down. Nodes with a
// mesh get a MeshRenderer, skinned ones a SkinnedMeshRenderer bound to the joints' objects.
// Creation hooks run once the whole tree is built. Main thread.
SceneObject& InstantiateModel(const Model& model, SceneObject* parent = nullptr);

}  // namespace engine
