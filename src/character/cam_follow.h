#pragma once
// CamFollow: places a character's two camera target points — one at the head, one on the ground
// below it — and, for the player, sets the third-person camera's distance from the head's height:
// minDistance at minHeight or lower, maxDistance at maxHeight or higher, linear between.

#include "engine/scene/component.h"

class CameraTargetGroup;
class VirtualCamera;
namespace engine {
class SceneObject;
}

class CamFollow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _headCameraPos, _shadowPos, _shadowCameraPos;
  engine::Ref<CameraTargetGroup> _group;
  engine::Ref<VirtualCamera> _camera;
  float minHeight = 1.6f, maxHeight = 3.2f, minDistance = 3.2f, maxDistance = 5.5f;

  // The bot's form: the ground point under the shadow, the head point straight above it.
  void SetHeadPos(engine::SceneObject& target);
  // The player's: as SetHeadPos, then the target group's first two members and the distance.
  void SetTarget(engine::SceneObject& target);
};
