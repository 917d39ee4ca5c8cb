#pragma once
// The viewer's stage: camera, light, a round pink floor. Returns the stage object the dolls stand on.

namespace engine {
class SceneObject;
}

namespace scenes {
engine::SceneObject& BuildViewerStage();
}  // namespace scenes
