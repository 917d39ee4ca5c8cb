#pragma once
// The player's camera rig: the rig stands where the player stands (it turns on its own, by drags
// and by the round), and the follow cameras are pulled in along their line of sight when the
// shot behind her would leave the salon, so a wall never comes between her and the lens.
// Late frame, before the camera step; main thread.

#include "engine/scene/scene_object.h"
#include "scenes/places/places.h"

namespace scenes {

class FollowPosition : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  void OnFrame() override;
  void OnLateFrame() override { OnFrame(); }
};

// On a virtual camera with a third-person follow. `margin` keeps the lens that far inside the
// walls. Only while the round is in the room; elsewhere the camera keeps its distance.
class KeepCameraInRoom : public engine::Component {
 public:
  Area room = kSalonFloor;
  float margin = 0.35f;
  float nearest = 1.2f;  // never closer than this
  void OnFrame() override;

 private:
  float wanted_ = -1, written_ = -1;
};

// How far from `from` along `back` (x, z) the point stays inside `room` shrunk by `margin`.
float RoomReach(const Area& room, float margin, glm::vec3 from, glm::vec3 back);

}  // namespace scenes
