#pragma once
// A glTF 2.0 binary (.glb) writer for baked models: a node tree, skins with inverse bind
// matrices, meshes of one primitive per submesh (POSITION, NORMAL, TEXCOORD_0, COLOR_0 as
// normalised bytes, _OCCLUSION, JOINTS_0 as bytes, WEIGHTS_0), materials, embedded PNG images and
// extras for game data on nodes, meshes, materials and the scene. Everything lands in one binary
// chunk; each attribute has its own 4-byte aligned view. Any thread: a writer is a value.

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "model/mesh_ops.h"

namespace bake::model {

struct MaterialDesc {
  std::string name;
  glm::vec4 baseColor{1};
  float gloss = 0.3f;      // written as roughness 1 - gloss
  int texture = -1;        // from AddTexture
  std::string alpha = "OPAQUE";  // OPAQUE, MASK or BLEND
  bool doubleSided = false;
  nlohmann::ordered_json extras;
};

struct Primitive {
  const Surface* surface = nullptr;
  int material = -1;
};

class GlbWriter {
 public:
  // A node under `parent` (-1: a root of the scene), placed at `translation`.
  int AddNode(const std::string& name, int parent, glm::vec3 translation, nlohmann::ordered_json extras = {});
  void SetMesh(int node, int mesh, int skin = -1);
  void SetNodeExtras(int node, nlohmann::ordered_json extras);
  int AddMaterial(const MaterialDesc& material);
  // An embedded PNG and a texture reading it (linear, mipmapped, repeating).
  int AddTexture(const std::string& png, const std::string& name);
  // `joints` are nodes; `inverseBinds` one per joint.
  int AddSkin(const std::string& name, const std::vector<int>& joints, const std::vector<glm::mat4>& inverseBinds);
  int AddMesh(const std::string& name, const std::vector<Primitive>& primitives, nlohmann::ordered_json extras = {});
  void SetSceneExtras(nlohmann::ordered_json extras) { sceneExtras_ = std::move(extras); }

  // The whole file. Throws std::logic_error for a mesh whose arrays do not fit together.
  std::string Bytes() const;

 private:
  int View(const void* data, std::size_t bytes, int target);
  int Accessor(int view, int componentType, std::size_t count, const char* type, bool normalized = false,
               nlohmann::ordered_json min = {}, nlohmann::ordered_json max = {});

  nlohmann::ordered_json nodes_ = nlohmann::ordered_json::array(), meshes_ = nlohmann::ordered_json::array(),
                         materials_ = nlohmann::ordered_json::array(), textures_ = nlohmann::ordered_json::array(),
                         images_ = nlohmann::ordered_json::array(), skins_ = nlohmann::ordered_json::array(),
                         accessors_ = nlohmann::ordered_json::array(), views_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json sceneExtras_;
  std::vector<int> roots_;
  std::string bin_;
};

}  // namespace bake::model
