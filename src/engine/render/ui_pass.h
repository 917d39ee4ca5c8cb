#pragma once
// Draws UI draw lists: screen canvases over the finished frame, in sort order, clipped by scissor;
// world canvases inside a camera's view with the scene's depth, clipped in the shader. Each list
// is uploaded once; neighbouring batches with the same texture and clip share one draw call.
// Straight alpha, as the draw list documents. Renderer-internal.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/render_stats.h"
#include "engine/render/shader.h"
#include "engine/render/stream_geometry.h"
#include "engine/ui/draw_list.h"

namespace engine {

class TextureCache;

class UiPass {
 public:
  explicit UiPass(TextureCache& textures);
  ~UiPass();

  // Screen canvases of `lists`, into the bound framebuffer of `size` pixels.
  void DrawScreen(const std::vector<const UiDrawList*>& lists, glm::ivec2 size, RenderStats& stats);
  // World canvases of `lists`, seen through `viewProjection`, with depth test.
  void DrawWorld(const std::vector<const UiDrawList*>& lists, const glm::mat4& viewProjection, RenderStats& stats);

 private:
  // Draws the batches of the uploaded list; `scissor` maps canvas clips to pixels, or null.
  void DrawBatches(const UiDrawList& list, const glm::mat4& toClip, const glm::ivec2* scissor, RenderStats& stats);

  TextureCache& textures_;
  Shader shader_;
  StreamGeometry geometry_;
};

}  // namespace engine
