// One camera's drawing: clear, opaque meshes, outlines, blob shadows, the blended things back to
// front, and world canvases.
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/frame_contents.h"
#include "engine/render/renderer.h"
#include "engine/render/render_view.h"
#include "engine/render/scene_pass.h"
#include "engine/render/sprite_pass.h"
#include "engine/render/ui_pass.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Clear(const Camera& camera, glm::ivec4 rect) {
  if (camera.clear == ClearMode::Nothing) return;
  // glClear ignores the viewport but obeys the scissor and the write masks, so the scissor
  // confines it to the rectangle and the masks are opened before it.
  glEnable(GL_SCISSOR_TEST);  // only the camera's viewport
  glScissor(rect.x, rect.y, rect.z, rect.w);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  if (camera.clear == ClearMode::ColorAndDepth) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void Renderer::DrawCamera(Camera& camera, unsigned framebuffer, glm::ivec2 size, const FrameContents& contents) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const glm::vec4 v = camera.viewport;
  // The viewport is in fractions of the target: (0.5, 0, 0.5, 1) on 1280x720 gives x 640, y 0,
  // width 640, height 720. Width and height stay at least 1, which keeps the aspect ratio below
  // from dividing by zero.
  const glm::ivec4 rect(glm::round(v.x * size.x), glm::round(v.y * size.y), std::max(1, int(std::lround(v.z * size.x))),
                        std::max(1, int(std::lround(v.w * size.y))));
  glViewport(rect.x, rect.y, rect.z, rect.w);
  Clear(camera, rect);

  RenderView view;
  view.camera = &camera;
  view.viewportSize = {rect.z, rect.w};
  view.view = camera.View();
  view.projection = camera.Projection(float(rect.z) / float(rect.w));
  view.viewProjection = view.projection * view.view;
  view.frustum = Frustum(view.viewProjection);
  const Transform& t = camera.GetTransform();
  view.eye = t.Position();
  view.right = t.Right();
  view.up = t.Up();
  view.forward = t.Forward();
  view.lighting = &lighting;
  if (const DirectionalLight* light = contents.light) {
    view.lightDirection = glm::normalize(light->GetTransform().Forward());
    view.lightColor = light->color * light->intensity;
  } else {
    // Without a light in the scene only the direction is replaced; the colour stays at
    // RenderView's default of white.
    view.lightDirection = glm::normalize(lighting.defaultDirection);
  }

  // ScenePass keeps a pointer to `view`, a local, so its draw calls for this camera must come
  // before this function returns.
  scene_->Begin(view, contents.renderers, stats_);
  sprites_->Begin(view, stats_);
  scene_->DrawOpaque();
  scene_->DrawOutlines(contents.outlines);
  sprites_->DrawBlobs(contents.blobs);
  sprites_->Collect(contents.particles, contents.lines);

  // `index` counts within the pass that `mesh` selects, so the two must stay together through the
  // sort.
  struct Blended {
    float depth;
    int offset;
    bool mesh;
    std::size_t index;
  };
  std::vector<Blended> blended;
  for (const auto& b : scene_->BlendedItems()) blended.push_back({b.depth, b.offset, true, b.item});
  for (const auto& b : sprites_->BlendedItems()) blended.push_back({b.depth, 0, false, b.entry});
  // Farthest first, so depth 9 is drawn before depth 5. The offset decides only between exactly
  // equal depths, the lower one first and so underneath. Submeshes of one renderer share both
  // values, and the stable sort keeps them in submesh order.
  std::stable_sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.offset < b.offset;
  });
  for (const Blended& b : blended) b.mesh ? scene_->DrawBlended(b.index) : sprites_->DrawBlended(b.index);

  // World canvases come last, over the blended things, and each camera draws the same submitted
  // lists with its own matrix.
  uiPass_->DrawWorld(submitted_, view.viewProjection, stats_);
}

}  // namespace engine
