#pragma once
// Density-independent units: 160 dots per inch is one to one. A screen that reports no density
// counts as 160.

#include "engine/engine.h"

class DPIHelper {
 public:
  static float DpiScale() {
    const float dpi = engine::Engine::Get().GetInput().dpi;
    return dpi > 0 ? dpi / 160.f : 1.f;
  }
  static float ConvertDpToPx(float dp) { return dp * DpiScale(); }
};

// Loads a scene by name, replacing the scenes that are open (at the start of the next frame).
class UIMenu {
 public:
  static void StartScene(const std::string& sceneName) {
    engine::Engine::Get().Scenes().LoadAsync(sceneName, engine::LoadMode::Single);
  }
};
