#pragma once
// RotationSystem: keeps its object at `target`'s position raised by `subY`, every frame (after
// the fixed steps, so a walking body's interpolated place). Its own rotation is left to others:
// the rig it carries turns freely. Without a target it stays where it is. Main thread.

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class RotationSystem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float subY = 0;

  void OnFrame() override;
};
