// item_icons CONTENT ITEM.glb ICON.png [ITEM.glb ICON.png]...: draws each baked item model alone
// as a square icon (icon_painter.h: 256 x 256, 4x multisampled, transparent background) with the
// game's renderer on a hidden GL context. One program start draws many icons, so that a bake
// pays for the context and the shaders once per batch rather than once per icon.
//
// Each icon is written whole under a temporary name and renamed into place; an icon that fails
// leaves its file as it was. Prints nothing for a drawn icon and one line naming the model for
// each that could not be loaded or drawn; goes on with the rest. Exits 0 when every icon was
// drawn, 1 after any failure, 2 on a wrong command line.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>
#include <unistd.h>

#include "engine/render/image_io.h"
#include "icon_painter.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: item_icons CONTENT ITEM.glb ICON.png [ITEM.glb ICON.png]...\n");
  return 2;
}

// A hidden window only holds the context: every icon is drawn offscreen.
struct Context {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  Context() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("item icons", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) gl = SDL_GL_CreateContext(window);
  }
  ~Context() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

void Save(const engine::Image& icon, const std::filesystem::path& png) {
  std::filesystem::path drawn = png;
  drawn += ".tmp-" + std::to_string(::getpid()) + ".png";
  std::error_code error;
  std::filesystem::create_directories(png.parent_path(), error);
  std::string why;
  if (!engine::SavePng(icon, drawn, why)) {
    std::filesystem::remove(drawn, error);
    throw std::runtime_error(png.string() + " cannot be written: " + why);
  }
  std::filesystem::rename(drawn, png, error);
  if (error) {
    std::filesystem::remove(drawn, error);
    throw std::runtime_error(png.string() + " cannot be written");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 2) % 2 != 0) return Usage();
  const std::filesystem::path content = argv[1];
  Context context;
  if (!context.gl) {
    std::fprintf(stderr, "item_icons: no OpenGL ES 3.0 context: %s\n", SDL_GetError());
    return 1;
  }
  int failures = 0;
  try {
    icons::IconPainter painter(content);
    for (int i = 2; i + 1 < argc; i += 2) {
      const std::filesystem::path glb = argv[i], png = argv[i + 1];
      try {
        Save(painter.Paint(glb), png);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "item_icons: %s: %s\n", glb.string().c_str(), e.what());
        ++failures;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "item_icons: the renderer cannot start: %s\n", e.what());
    return 1;
  }
  return failures ? 1 : 0;
}
