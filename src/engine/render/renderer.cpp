/*
 * Draws frames for two callers, the Draw phase through DrawFrame and picture requests through
 * RenderToImage, which both end in Render. Render gathers the world's contents, draws each camera,
 * resolves the samples into the output and lays the screen UI on top. UI lists come in through the
 * static SubmitUi, which finds the live renderer in `current`; they stay in submitted_ after
 * drawing, so a later picture can show them too. PaceWindow runs before each window frame and can
 * turn its multisampling off.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/core/log.h"
#include "engine/render/frame_contents.h"
#include "engine/render/mesh_upload.h"
#include "engine/render/render_target.h"
#include "engine/render/render_view.h"
#include "engine/render/scene_pass.h"
#include "engine/render/sprite_pass.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_pass.h"

namespace engine {
namespace {
Renderer* current = nullptr;
// Only ever counts up, so a new renderer never shares a number with an earlier one and GL names of
// an old context can be told apart. The first is 1, which leaves 0 to mean no context.
std::uint64_t lastContext = 0;
}  // namespace

Renderer::Renderer(Engine& engine, glm::ivec2 windowSize)
    : engine_(engine), context_(++lastContext), windowSize_(glm::max(windowSize, glm::ivec2(1))) {
  if (current) throw std::logic_error("a renderer is running already");
  gl::CurrentContext() = context_;
  try {
    textures_ = std::make_unique<TextureCache>();
    scene_ = std::make_unique<ScenePass>(*textures_, context_);
    sprites_ = std::make_unique<SpritePass>(*textures_);
    uiPass_ = std::make_unique<UiPass>(*textures_);
    gatherer_ = std::make_unique<FrameGatherer>();
  } catch (...) {
    // The destructor does not run when the constructor throws, so the context number is taken back
    // here.
    gl::CurrentContext() = 0;
    throw;
  }
  current = this;
  drawSystem_ = engine_.AddSystem(Phase::Draw, [this] { DrawFrame(); });
}

Renderer::~Renderer() {
  engine_.RemoveSystem(drawSystem_);
  // Targets go while CurrentContext still holds this context's number, or RenderTarget::Release
  // would skip its deletes. The passes go before textures_, which they were given by reference.
  frame_.reset();
  picture_.reset();
  pictureFrame_.reset();
  uiPass_.reset();
  sprites_.reset();
  scene_.reset();
  textures_.reset();
  DeleteFreedMeshes(context_);
  gl::CurrentContext() = 0;
  current = nullptr;
}

Renderer* Renderer::Current() { return current; }

void Renderer::SubmitUi(const UiDrawList& list) {
  if (!current) return;
  Renderer& r = *current;
  const std::uint64_t frame = r.engine_.GetClock().FrameCount();
  // A new frame number or a finished drawing starts a new set; otherwise the list joins those
  // already handed over.
  if (frame != r.uiFrame_ || r.uiDrawn_) {
    r.submitted_.clear();
    r.uiFrame_ = frame;
    r.uiDrawn_ = false;
  }
  // The count of submitted lists is also the index of the next free copy. After a frame with three
  // lists, a frame with two reuses the first two and allocates no new entry.
  if (r.submitted_.size() == r.uiLists_.size()) r.uiLists_.emplace_back();
  UiDrawList& copy = r.uiLists_[r.submitted_.size()];
  copy = list;  // reuses the copy's storage
  r.submitted_.push_back(&copy);
}

void Renderer::SetWindowSize(glm::ivec2 size) { windowSize_ = glm::max(size, glm::ivec2(1)); }

void Renderer::DrawFrame() {
  // Lists of an earlier frame are stale unless the game stands still.
  if (uiFrame_ != engine_.GetClock().FrameCount() && !engine_.Paused()) submitted_.clear();
  PaceWindow();
  Render(0, windowSize_, frame_, windowSamples_ < 0 ? samples : windowSamples_);
  uiDrawn_ = true;
}

void Renderer::PaceWindow() {
  const auto now = std::chrono::steady_clock::now();
  // The first call has no earlier frame to measure from, so its interval is dropped.
  const bool timed = lastWindowFrame_ != std::chrono::steady_clock::time_point{};
  const double ms = std::chrono::duration<double, std::milli>(now - lastWindowFrame_).count();
  lastWindowFrame_ = now;
  if (!timed || windowSamples_ == 1 || samples <= 1) return;
  paces_.push_back(ms);
  if (paces_.size() < std::size_t(kPaceFrames)) return;
  const auto middle = paces_.begin() + kPaceFrames / 2;
  // Element 15 of the 30 sorted times decides, against a limit of about 20.8 ms. With 14 frames at
  // 50 ms and 16 at 16 ms it is 16 and nothing changes; with 15 at 50 ms it is 50 and
  // multisampling ends.
  std::nth_element(paces_.begin(), middle, paces_.end());
  if (*middle > kSlowFrameMs) {
    windowSamples_ = 1;
    frame_.reset();
    log::Info("frames take {:.1f} ms: the window draws without multisampling", *middle);
  }
  paces_.clear();
}

Image Renderer::RenderToImage(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  // One sample is enough here, because Render multisamples through pictureFrame_ and resolves into
  // this target.
  if (!picture_ || picture_->Size() != size) picture_ = std::make_unique<RenderTarget>(size, 1);
  if (!picture_->Prepare(context_)) return {};
  Render(picture_->ResolvedFramebuffer(), size, pictureFrame_, samples);
  uiDrawn_ = true;
  return picture_->ReadPixels();
}

void Renderer::Render(unsigned output, glm::ivec2 size, std::unique_ptr<RenderTarget>& frame, int sampleCount) {
  const auto start = std::chrono::steady_clock::now();
  stats_ = {};
  DeleteFreedMeshes(context_);
  SetVertexDefaults();
  const FrameContents& contents = gatherer_->Get(engine_.GetWorld());

  // The window's cameras draw into a multisampled frame when one can be had.
  GLuint windowFbo = output;
  if (sampleCount > 1) {
    if (!frame || frame->Size() != size || frame->RequestedSamples() != sampleCount)
      frame = std::make_unique<RenderTarget>(size, sampleCount);
    // When the target fell back to one sample, or could not be made, the cameras draw straight
    // into the output.
    if (frame->Prepare(context_) && frame->Samples() > 1) windowFbo = frame->DrawFramebuffer();
  }
  bool windowDrawn = false;
  for (Camera* camera : contents.cameras) {
    if (RenderTarget* target = camera->target.get()) {
      if (!target->Prepare(context_)) continue;
      // Repeated each time, since a resize or a new context changes the texture or its GL name. A
      // camera later in the list can then show this picture.
      textures_->Adopt(*target->ColorTexture(), target->ColorId());
      DrawCamera(*camera, target->DrawFramebuffer(), target->Size(), contents);
      target->Resolve();
    } else {
      DrawCamera(*camera, windowFbo, size, contents);
      windowDrawn = true;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, windowFbo);
  // With no camera on the window the output would keep undefined or old pixels, so it is cleared
  // to black. The scissor would limit that clear, hence it goes off first.
  if (!windowDrawn) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  if (windowFbo != output) {  // resolve the samples into the output
    glBindFramebuffer(GL_READ_FRAMEBUFFER, windowFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  uiPass_->DrawScreen(submitted_, size, stats_);
  // GL calls return before the GPU has done the work; without this wait drawMs covers little more
  // than the time to issue them.
  if (finishForTiming) glFinish();
  gl::CheckErrors("frame");
  stats_.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
