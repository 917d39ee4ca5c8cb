#pragma once
// The flat things of one camera's drawing, built on the CPU as camera-facing quads and strips:
// blob shadows (drawn together after the opaque meshes), and particle systems and lines (drawn
// one at a time, in the order the renderer sorts the blended things). Renderer-internal.

#include <memory>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/render_view.h"
#include "engine/render/shader.h"
#include "engine/render/stream_geometry.h"
#include "engine/render/texture.h"

namespace engine {

class BlobShadow;
class LineRenderer;
class ParticleSystem;
class TextureCache;

class SpritePass {
 public:
  explicit SpritePass(TextureCache& textures);
  ~SpritePass();

  void Begin(const RenderView& view, RenderStats& stats);
  void DrawBlobs(const std::vector<BlobShadow*>& blobs);
  // Culls and records the blended entries of this view.
  void Collect(const std::vector<ParticleSystem*>& particles, const std::vector<LineRenderer*>& lines);

  struct Blended {
    float depth;
    std::size_t entry;
  };
  const std::vector<Blended>& BlendedItems() const { return blended_; }
  void DrawBlended(std::size_t entry);
  // The soft round picture that particles and blob shadows use by default.
  const std::shared_ptr<Texture>& SoftDisc() const { return softDisc_; }

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
  };
  void AddQuad(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::u8vec4 color);
  void BuildParticles(const ParticleSystem& system);
  void BuildLine(const LineRenderer& line);
  // Draws the built vertices and indices as one call, then clears them.
  void Flush(const Texture* texture, bool repeat);

  TextureCache& textures_;
  Shader shader_;
  StreamGeometry geometry_;
  std::shared_ptr<Texture> softDisc_;
  const RenderView* view_ = nullptr;
  RenderStats* stats_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<const ParticleSystem*> particles_;
  std::vector<const LineRenderer*> lines_;
  std::vector<Blended> blended_;  // entry < particles_.size(): a particle system, else a line
};

}  // namespace engine
