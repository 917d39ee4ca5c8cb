/*
 * Turns UI draw lists into GL draws with one shader and one shared geometry buffer. DrawScreen and
 * DrawWorld pick the lists of their kind, set depth, cull and blend state, then upload each list
 * and pass it straight to DrawBatches, which draws from whatever was uploaded last. They differ in
 * transform and clipping: a framebuffer size selects the scissor box, a null pointer the shader's
 * uClip.
 */
#include "engine/render/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shaders_flat.h"
#include "engine/render/texture_cache.h"

namespace engine {

UiPass::UiPass(TextureCache& textures)
    : textures_(textures), shader_("ui", shaders::kUiVertex, shaders::kUiFragment), geometry_(VertexLayoutOf<UiVertex>()) {
  shader_.Use();
  shader_.Set("uTexture", 0);
}

UiPass::~UiPass() = default;

void UiPass::DrawScreen(const std::vector<const UiDrawList*>& lists, glm::ivec2 size, RenderStats& stats) {
  std::vector<const UiDrawList*> order;
  for (const UiDrawList* l : lists)
    if (!l->worldSpace && !l->batches.empty()) order.push_back(l);
  // Stable, so canvases with equal sortOrder are painted in the caller's order, later ones on top.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  gl::BlendStraightAlpha();
  glViewport(0, 0, size.x, size.y);
  for (const UiDrawList* list : order) {
    geometry_.Upload(list->vertices, list->indices);
    DrawBatches(*list, list->transform, &size, stats);
  }
  // The last batch may have left the scissor on, and both it and a closed depth mask would also
  // limit later clears.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

void UiPass::DrawWorld(const std::vector<const UiDrawList*>& lists, const glm::mat4& viewProjection, RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  gl::BlendStraightAlpha();
  for (const UiDrawList* list : lists) {
    if (!list->worldSpace || list->batches.empty()) continue;
    geometry_.Upload(list->vertices, list->indices);
    DrawBatches(*list, viewProjection * list->transform, nullptr, stats);
  }
  glDepthMask(GL_TRUE);
}

void UiPass::DrawBatches(const UiDrawList& list, const glm::mat4& toClip, const glm::ivec2* scissor, RenderStats& stats) {
  shader_.Use();
  shader_.Set("uTransform", toClip);
  ++stats.objects;
  const auto& batches = list.batches;
  for (std::size_t i = 0; i < batches.size();) {
    const UiBatch& first = batches[i];
    std::uint32_t count = first.indexCount;
    std::size_t next = i + 1;
    // A run grows only while the indices are contiguous too: 6 indices from 0 and 12 from 6 become
    // one draw of 18, counted as 6 triangles, but a batch starting at 20 would begin a new run.
    while (next < batches.size() && batches[next].texture == first.texture && batches[next].clip == first.clip &&
           batches[next].firstIndex == first.firstIndex + count)
      count += batches[next++].indexCount;
    i = next;
    if (!count || std::size_t(first.firstIndex) + count > list.indices.size()) continue;
    const bool clipped = first.clip.z > 0;
    if (scissor) {
      shader_.Set("uClip", glm::vec4(0));
      if (clipped) {
        // The clip's corners in pixels; screen canvases are not rotated, so a box holds them.
        glm::vec2 lo(1e30f), hi(-1e30f);
        // A clip is x, y, width, height, so two opposite corners give the box. A corner at -0.5
        // after the divide lands at 0.25 of the width, pixel 480 of 1920.
        for (glm::vec2 c : {glm::vec2(first.clip), glm::vec2(first.clip) + glm::vec2(first.clip.z, first.clip.w)}) {
          const glm::vec4 p = toClip * glm::vec4(c, 0, 1);
          const glm::vec2 px = (glm::vec2(p) / p.w * 0.5f + 0.5f) * glm::vec2(*scissor);
          lo = glm::min(lo, px);
          hi = glm::max(hi, px);
        }
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec2 a(glm::round(lo)), b(glm::round(hi));
        glScissor(a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    } else {
      shader_.Set("uClip", clipped ? first.clip : glm::vec4(0));
    }
    textures_.Bind(first.texture, 0, false);
    // The offset is in bytes, 4 per 32-bit index: firstIndex 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<const void*>(std::size_t(first.firstIndex) * 4));
    ++stats.drawCalls;
    stats.triangles += count / 3;
  }
}

}  // namespace engine
