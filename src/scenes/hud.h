#pragma once
// The game scene's HUD: the gold and star counters, the settings button with its sound panel,
// and the screen manager with its effect layer and toasts.

namespace engine {
class SceneObject;
}

namespace scenes {
// Builds the HUD canvas under the scene root and returns it.
engine::SceneObject& BuildHud();
}  // namespace scenes
