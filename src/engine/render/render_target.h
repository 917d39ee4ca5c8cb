#pragma once
// RenderTarget: an offscreen picture of a given size to draw into, with depth and stencil, and
// multisampling when asked for and available. A camera may target one; the renderer also uses one
// for the window's frame and for pictures of a given size.
//
// GL objects are made on the first draw (the renderer's context current) and remade after a
// resize. When the driver refuses `samples` (too many, or an incomplete framebuffer) the target
// falls back to fewer samples, down to none, and logs once. Main thread.

#include <cstdint>
#include <memory>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size, int samples = 4);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  glm::ivec2 Size() const { return size_; }
  void Resize(glm::ivec2 size);
  int RequestedSamples() const { return requested_; }
  // The samples actually in use; known after the first draw.
  int Samples() const { return samples_; }
  // The resolved colour, usable as a material or UI texture; its pixels stay on the GPU. A
  // resize makes a new one: take it again afterwards.
  const std::shared_ptr<Texture>& ColorTexture() const { return texture_; }

  // Renderer side. Prepare makes the GL objects when needed; returns false when even a plain
  // target cannot be made.
  bool Prepare(std::uint64_t context);
  GLuint DrawFramebuffer() const { return samples_ > 1 ? msaaFbo_ : fbo_; }
  GLuint ResolvedFramebuffer() const { return fbo_; }
  GLuint ColorId() const { return color_; }
  // Copies the multisampled picture into the resolved one (nothing to do without samples).
  void Resolve();
  // The resolved picture, rows from the top.
  Image ReadPixels();

 private:
  bool Make(int samples);
  void Release();

  glm::ivec2 size_;
  int requested_, samples_ = 0;
  std::uint64_t context_ = 0;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  std::shared_ptr<Texture> texture_;
};

// Reads the bound read framebuffer's `size` from the bottom left into an image with rows from
// the top.
Image ReadFramebuffer(GLuint framebuffer, glm::ivec2 size);

}  // namespace engine
