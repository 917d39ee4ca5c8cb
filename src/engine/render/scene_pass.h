#pragma once
// The mesh part of one camera's drawing: culls the renderers against the view, picks each one's
// level of detail, folds material layers, and draws opaque submeshes, outlines and (one at a time,
// in the order the renderer sorts them) blended submeshes. Renderer-internal.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/render_view.h"
#include "engine/render/shader.h"

namespace engine {

struct Material;
class Mesh;
class MeshRenderer;
class Outline;
class TextureCache;

class ScenePass {
 public:
  ScenePass(TextureCache& textures, std::uint64_t context);
  ~ScenePass();

  void Begin(const RenderView& view, const std::vector<MeshRenderer*>& renderers, RenderStats& stats);
  void DrawOpaque();
  void DrawOutlines(const std::vector<Outline*>& outlines);

  struct Blended {
    float depth;
    int offset;
    std::size_t item;
  };
  const std::vector<Blended>& BlendedItems() const { return blended_; }
  void DrawBlended(std::size_t item);

 private:
  struct Item {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    std::uint32_t firstIndex, indexCount;
    const Material* layers[3];  // base, tint, decal (the last two may be null)
    glm::mat4 model;
    glm::mat3 normalMatrix;
    int skin;  // offset into skins_, -1 when not skinned
    int bones;
    float depth;
  };
  void Gather(const MeshRenderer& renderer);
  void BindSkin(const Item& item);
  void SetFrameUniforms(Shader& shader);
  void Draw(const Item& item);

  TextureCache& textures_;
  std::uint64_t context_;
  Shader lit_, cutout_, flat_;
  Shader* current_ = nullptr;  // the lit build whose frame uniforms are set, while drawing
  unsigned bonesBuffer_ = 0;
  const RenderView* view_ = nullptr;
  RenderStats* stats_ = nullptr;
  std::vector<Item> items_;
  std::vector<std::size_t> opaque_;
  std::vector<Blended> blended_;
  std::vector<glm::mat4> skins_, scratch_;
  std::unordered_map<const MeshRenderer*, std::vector<std::size_t>> byRenderer_;
};

}  // namespace engine
