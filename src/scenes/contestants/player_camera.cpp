/*
 * Copies a target's position onto its owner each frame, and shortens a third-person camera's
 * distance so the point behind its follow target stays inside the room, giving the wished distance
 * back once there is space.
 */
#include "scenes/contestants/player_camera.h"

#include <algorithm>
#include <limits>

#include "salon/camera/virtual_camera.h"
#include "salon/map/map_navigator.h"

namespace scenes {

void FollowPosition::OnFrame() {
  if (const engine::SceneObject* t = target.TryGet()) Owner().GetTransform().SetPosition(t->GetTransform().Position());
}

float RoomReach(const Area& room, float margin, glm::vec3 from, glm::vec3 back) {
  float reach = std::numeric_limits<float>::infinity();
  const float lo[2] = {room.min.x + margin, room.min.y + margin}, hi[2] = {room.max.x - margin, room.max.y - margin};
  const float at[2] = {from.x, from.z}, d[2] = {back.x, back.z};
  for (int axis = 0; axis < 2; ++axis) {
    // At x 3, heading 0.5 towards a shrunken wall at 4.65, the reach is 1.65 / 0.5 = 3.3; a nearly
    // still axis sets no limit and is not divided by.
    if (d[axis] > 1e-6f) reach = std::min(reach, (hi[axis] - at[axis]) / d[axis]);
    if (d[axis] < -1e-6f) reach = std::min(reach, (lo[axis] - at[axis]) / d[axis]);
  }
  return std::max(0.f, reach);
}

void KeepCameraInRoom::OnFrame() {
  auto* v = Owner().GetComponent<VirtualCamera>();
  const engine::SceneObject* follow = v ? v->follow.TryGet() : nullptr;
  if (!v || !v->thirdPersonFollow || !follow) return;
  float& distance = v->thirdPersonFollow->cameraDistance;
  if (distance != written_) wanted_ = distance;  // someone else set it: that is the wish now
  float allowed = wanted_;
  if (MapNavigator::InRoom()) {
    const glm::vec3 back = -follow->GetTransform().Forward();
    // The lower bound is capped at the wish, because clamp needs low <= high when the wish is
    // under nearest.
    allowed = std::clamp(RoomReach(room, margin, follow->GetTransform().Position(), back), std::min(nearest, wanted_), wanted_);
  }
  distance = written_ = allowed;
}

}  // namespace scenes
