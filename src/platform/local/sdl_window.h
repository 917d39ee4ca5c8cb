#pragma once
// The window over SDL2 (platform/window.h). Opening and presenting in sdl_window.cpp, events in
// sdl_window_events.cpp.

#include "platform/window.h"

struct SDL_Window;

namespace platform {

class SdlWindow final : public Window {
 public:
  ~SdlWindow() override;

  void PumpEvents(engine::Input& input, WindowListener& listener) override;
  void Present() override;
  engine::Image ReadPixels() const override;
  glm::ivec2 Size() const override;
  glm::ivec2 DrawableSize() const override;
  float Dpi() const override;
  bool Offscreen() const override { return offscreen_; }

 private:
  friend std::unique_ptr<Window> OpenWindow(const WindowOptions& options);
  static constexpr float kDefaultDpi = 160;
  SdlWindow() = default;
  // Window points to drawable pixels, origin bottom left.
  glm::vec2 ToPixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool mouseDown_ = false;
  bool minimised_ = false;
  bool quitReported_ = false;  // closing the last window also brings SDL_QUIT: one report
};

}  // namespace platform
