// The window over SDL2: opening, the context, presenting and reading back.
#include "platform/local/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kDisplayMargin = 80;  // points kept free for the desktop's bars

// Names the two SDL drivers that show nothing on a screen. The argument must not be null, since
// strcmp reads it.
bool Headless(const char* driver) { return !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"); }

// The window's size in points: as asked, or shrunk to fit the usable part of the display.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // The smaller ratio wins, so that both sides fit and the proportions hold. With 1280x680 usable
  // and 1600x1200 asked, the ratios are 1200/1600 = 0.75 and 600/1200 = 0.5, which gives 800x600.
  // The cap at 1 keeps a small window from being enlarged.
  const float fit = std::min({1.0f, float(usable.w - kDisplayMargin) / size.x, float(usable.h - kDisplayMargin) / size.y});
  // A display no larger than the margin would give a zero or negative size, hence the floor of 1.
  return fit < 1 ? glm::max(glm::ivec2(glm::vec2(size) * fit), glm::ivec2(1)) : size;
}

}  // namespace

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for. Either may be null, because OpenWindow can
  // throw halfway and so destroy a partly built window.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

constexpr const char* kNoDisplay =
    "no display to open a window on: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one";

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
  // Asked before SDL looks for a display on its own, which prints its own complaints.
  if (!options.offscreen && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    throw WindowError(kNoDisplay);
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is not also a mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw WindowError(fmt::format("cannot start the display: {}", SDL_GetError()));
  // From here on a throw destroys this object, which closes what was opened and balances the
  // SDL_InitSubSystem above.
  auto window = std::unique_ptr<SdlWindow>(new SdlWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  window->offscreen_ = Headless(driver);
  // SDL may settle on a headless driver by itself, and the player would see nothing. That is
  // accepted only when the options or SDL_VIDEODRIVER asked for it.
  if (window->offscreen_ && !options.offscreen && !(asked && Headless(asked)))
    throw WindowError(kNoDisplay);

  // These must be set before SDL_CreateWindow, which picks the window's pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  // Without a screen there is nothing to fit, so the size stays exactly as asked.
  const glm::ivec2 size = window->offscreen_ ? options.size : FitToDisplay(options.size);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window->window_) throw WindowError(fmt::format("cannot open a window: {}", SDL_GetError()));
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) throw WindowError(fmt::format("cannot make an OpenGL ES 3.0 context: {}", SDL_GetError()));
  SDL_GL_MakeCurrent(window->window_, window->context_);
  SDL_GL_SetSwapInterval(0);  // the game paces itself
  engine::log::Info("window {}x{} ({}x{} pixels) on {}: {}", size.x, size.y, window->DrawableSize().x,
                    window->DrawableSize().y, driver, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return window;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

engine::Image SdlWindow::ReadPixels() const {
  const glm::ivec2 size = DrawableSize();
  engine::Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
  // Framebuffer 0 is the window's own; the read binding stays on it afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const std::size_t row = std::size_t(size.x) * 4;
  // OpenGL gives the bottom row first, so rows are swapped in place to put the top one first. With
  // 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(image.rgba.begin() + long(y * row), image.rgba.begin() + long((y + 1) * row),
                     image.rgba.begin() + long((size.y - 1 - y) * row));
  return image;
}

glm::ivec2 SdlWindow::Size() const {
  glm::ivec2 s;
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 SdlWindow::DrawableSize() const {
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

float SdlWindow::Dpi() const {
  float dpi = 0;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = kDefaultDpi;
  // The display's value is scaled to drawable pixels: 160 with 1600 pixels across 800 points gives
  // 320. The max avoids a division by a zero width.
  return dpi * float(DrawableSize().x) / float(std::max(1, Size().x));
}

}  // namespace platform
