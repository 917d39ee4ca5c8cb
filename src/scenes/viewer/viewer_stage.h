#pragma once
// The viewer's stage: camera, light, a round pink floor.

namespace engine {
class SceneObject;
}

namespace scenes {

class FitCamera;

struct ViewerStage {
  engine::SceneObject& stage;  // what the dolls stand on
  FitCamera& camera;           // give it the dolls, to keep them in the picture
};
ViewerStage BuildViewerStage();

}  // namespace scenes
