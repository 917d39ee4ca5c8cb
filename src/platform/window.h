#pragma once
// The game's window: a portrait surface with an OpenGL ES 3.0 context, and the source of touches
// and lifecycle reports. Main thread only; one window at a time.
//
// Sizes: the window is laid out in points (Size) and drawn in pixels (DrawableSize), which differ
// on high-density displays. Touches reach engine::Input in drawable pixels, origin bottom left;
// the mouse is one finger (kMouseFinger), real touch fingers keep their own ids, several at once.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/touch.h"
#include "engine/render/texture.h"

namespace platform {

struct WindowOptions {
  std::string title = "Strut";
  glm::ivec2 size{540, 960};  // points; shrunk, keeping its shape, to fit a smaller display
  bool resizable = true;
  // Draw without a display (SDL's offscreen driver), as the tests and the playtest tool do.
  // SDL_VIDEODRIVER=offscreen in the environment does the same.
  bool offscreen = false;
};

// What the window reports besides touches. Every call comes from PumpEvents.
class WindowListener {
 public:
  virtual ~WindowListener() = default;
  virtual void OnPause(bool /*paused*/) {}  // minimised (or sent to the background) and back
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}                   // closed, or the system asked to quit; reported once
  virtual void OnResize(glm::ivec2 /*drawableSize*/) {}
};

// Opening failed; what() is one line fit to print as it is.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  static constexpr std::int64_t kMouseFinger = -1000;

  virtual ~Window() = default;

  // Takes every pending event: touches go to `input` (which also learns the drawable size and
  // density), the rest to `listener`. Losing focus cancels every touch.
  virtual void PumpEvents(engine::Input& input, WindowListener& listener) = 0;
  // Shows the frame drawn into framebuffer 0. Does not wait for the display (no vsync).
  virtual void Present() = 0;
  // The frame drawn since the last Present, rows from the top. Call it before Present.
  virtual engine::Image ReadPixels() const = 0;

  virtual glm::ivec2 Size() const = 0;
  virtual glm::ivec2 DrawableSize() const = 0;
  virtual float Dpi() const = 0;
  virtual bool Offscreen() const = 0;
};

// Opens the window with its context current on this thread. Throws WindowError when there is no
// display and the offscreen driver was not asked for, or when SDL or the context fail.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options = {});

}  // namespace platform
