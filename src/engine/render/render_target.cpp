/*
 * Holds a single-sample framebuffer with a colour texture and, when more than one sample is in
 * use, a multisampled framebuffer beside it. Prepare builds both on demand through Make and must
 * succeed before anything is drawn; Resolve then copies the samples into the texture that
 * ReadPixels reads. Release sets every name back to 0, the state that makes the next Prepare build
 * again. ReadFramebuffer needs no target: it works on a framebuffer name alone.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : size_(glm::max(size, glm::ivec2(1))), requested_(std::max(samples, 1)) {
  // The image has a size but no pixels: the picture lives in color_, which the renderer ties to
  // this texture through TextureCache::Adopt.
  texture_ = std::make_shared<Texture>(Image{size_.x, size_.y, {}}, "RenderTarget");
}

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Resize(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  if (size == size_) return;
  size_ = size;
  Release();
  texture_ = std::make_shared<Texture>(Image{size_.x, size_.y, {}}, "RenderTarget");
}

void RenderTarget::Release() {
  // Names of a context that is gone are gone with it; deleting them here would hit another's.
  if (context_ && context_ == gl::CurrentContext()) {
    GLuint fbos[] = {fbo_, msaaFbo_}, rbs[] = {depth_, msaaColor_, msaaDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    glDeleteTextures(1, &color_);
  }
  fbo_ = color_ = depth_ = msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
  context_ = 0;
  samples_ = 0;
}

bool RenderTarget::Prepare(std::uint64_t context) {
  if (context_ == context && fbo_) return true;
  Release();
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  int samples = std::min(requested_, std::max(most, 1));
  context_ = context;  // from here on Release frees what Make made
  // With 8 samples asked and a driver limit of 4, this tries 4, then 2, then 1, and gives up only
  // when a plain target fails too.
  while (!Make(samples)) {
    Release();
    if (samples <= 1) {
      log::Error("render target {}x{} cannot be made", size_.x, size_.y);
      return false;
    }
    samples /= 2;
    // Release has just set context_ to 0; without this line a second failed attempt would leave
    // its GL objects undeleted.
    context_ = context;
  }
  if (samples < requested_) log::Info("render target: {} samples asked, {} used", requested_, samples);
  samples_ = samples;
  return true;
}

bool RenderTarget::Make(int samples) {
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  // glTexStorage2D fixes the size for the texture's life, so a resize has to make a new one.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  if (samples > 1) {
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size_.x, size_.y);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    // A refused storage call shows up as a GL error, unsuitable attachments as an incomplete
    // status; either one sends Prepare on to fewer samples.
    const bool ok = glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) return false;
  }
  return true;
}

void RenderTarget::Resolve() {
  if (samples_ <= 1) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // Only colour is copied, so the depth of the drawing stays in the multisampled buffer. Both
  // rectangles are the same size, as a multisampled blit requires.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::ReadPixels() { return fbo_ ? ReadFramebuffer(fbo_, size_) : Image{}; }

Image ReadFramebuffer(GLuint framebuffer, glm::ivec2 size) {
  Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL rows go up from the bottom; an Image's go down from the top.
  const std::size_t row = std::size_t(size.x) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in. With a height of 5, rows 0 and 4 change places, then 1 and 3,
  // and the middle row stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::uint8_t* a = image.rgba.data() + y * row;
    std::uint8_t* b = image.rgba.data() + (size.y - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  return image;
}

}  // namespace engine
