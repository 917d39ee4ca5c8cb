#pragma once
// Renderer: draws the scene as the engine's Draw phase. Drawing only reads the scene.
//
// Each frame: every enabled Camera in ascending depth draws into its target (the window, or its
// own RenderTarget): opaque meshes front to back, outlines, blob shadows, then blended meshes,
// particles and lines back to front, then world-space UI canvases with the depth of the scene.
// The window's frame is drawn with `samples` multisampling into an offscreen target and resolved
// (straight into the window when multisampling is unavailable); screen-space UI canvases are then
// drawn over it in sort order, clipped by scissor.
//
// One Renderer exists at a time, made with the GL context current, on the main thread; it draws
// into the window's framebuffer 0 and never swaps (the window presents).

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Camera;
class RenderTarget;
struct FrameContents;
class FrameGatherer;
class ScenePass;
class SpritePass;
class TextureCache;
class UiPass;

class Renderer {
 public:
  // Registers the frame's drawing with the engine (Phase::Draw). Throws std::runtime_error when
  // a shader does not build (the context is not OpenGL ES 3.0).
  Renderer(Engine& engine, glm::ivec2 windowSize);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* Current();
  // Hands the renderer a canvas to draw this frame; call it before the Draw phase (by LateFrame).
  // The list is copied, so it may change or go at once. A frame draws the lists handed over in
  // it; they stay for pictures taken between frames (RenderToImage) until the next frame hands
  // over its own. While paused, the last lists keep being drawn. Without a renderer it does
  // nothing.
  static void SubmitUi(const UiDrawList& list);

  // The window's drawable size in pixels; the frame follows it.
  void SetWindowSize(glm::ivec2 size);
  glm::ivec2 WindowSize() const { return windowSize_; }

  // Multisampling of pictures, and of the window's frame while the device keeps up with it: when
  // the median of kPaceFrames window frames is over kSlowFrameMs, the window drops to one sample
  // for good (a slow GPU spends most of its time on the extra samples).
  int samples = 4;
  static constexpr int kPaceFrames = 30;
  static constexpr double kSlowFrameMs = 1000.0 / 48;
  int WindowSamples() const { return windowSamples_; }
  bool finishForTiming = false;  // wait for the GPU before the clock stops (for the stats line)
  LightingSettings lighting;

  // Draws a frame into the window; what the Draw phase calls.
  void DrawFrame();
  // Draws the scene and the submitted UI as a window of `size` would show it, offscreen, and
  // returns the picture (rows from the top). Empty when no target of that size can be made.
  Image RenderToImage(glm::ivec2 size);
  // The cost of the last frame or picture drawn.
  const RenderStats& LastStats() const { return stats_; }

 private:
  // Draws every camera and the UI into framebuffer `output` of `size`, multisampled through
  // `frame` (made or remade as needed).
  void Render(unsigned output, glm::ivec2 size, std::unique_ptr<RenderTarget>& frame, int sampleCount);
  // Times the window's frames and gives up multisampling when they are slow.
  void PaceWindow();
  void DrawCamera(Camera& camera, unsigned framebuffer, glm::ivec2 targetSize, const FrameContents& contents);

  Engine& engine_;
  std::uint64_t context_;
  glm::ivec2 windowSize_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ScenePass> scene_;
  std::unique_ptr<SpritePass> sprites_;
  std::unique_ptr<UiPass> uiPass_;
  std::unique_ptr<RenderTarget> frame_, picture_, pictureFrame_;
  std::unique_ptr<FrameGatherer> gatherer_;
  // Copies of the lists of frame uiFrame_; submitted_ points at the live ones, and the rest keep
  // their storage for the next frame.
  std::deque<UiDrawList> uiLists_;  // a deque: growing keeps the submitted pointers valid
  std::vector<const UiDrawList*> submitted_;
  std::uint64_t uiFrame_ = ~0ull;
  bool uiDrawn_ = false;  // drawn since handed over: the next submission starts a new set
  RenderStats stats_;
  int windowSamples_ = -1;  // -1: follows `samples`
  std::vector<double> paces_;
  std::chrono::steady_clock::time_point lastWindowFrame_{};
  Engine::SystemId drawSystem_;
};

}  // namespace engine
