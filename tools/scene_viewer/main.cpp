// scene_viewer [--scene NAME]: opens a scene of the game in a window for looking at it, by
// default "Viewer" (the three dolls with their states and body sliders).
#include <cstdio>
#include <string_view>

#include "app/run_loop.h"

int main(int argc, char** argv) {
  GameOptions options;
  options.firstScene = "Viewer";
  options.window.title = "Strut scene viewer";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scene" && i + 1 < argc) {
      options.firstScene = argv[++i];
    } else {
      std::fprintf(stderr, "usage: scene_viewer [--scene NAME]\n");
      return 2;
    }
  }
  return RunWindowed(options, "scene_viewer");
}
