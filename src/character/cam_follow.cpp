/*
 * Moves the camera's target points to a character and derives the camera distance from them.
 * SetTarget begins with SetHeadPos, because the distance depends on the height just given to the
 * head point.
 */
#include "character/cam_follow.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "salon/camera/virtual_camera.h"

void CamFollow::SetHeadPos(engine::SceneObject& target) {
  engine::SceneObject* shadow = _shadowPos.TryGet();
  engine::SceneObject* ground = _shadowCameraPos.TryGet();
  engine::SceneObject* head = _headCameraPos.TryGet();
  // The ground point moves first, since the head point takes its x and z from it below.
  if (ground && shadow) ground->GetTransform().SetPosition(shadow->GetTransform().Position());
  if (!head) return;
  glm::vec3 at = target.GetTransform().Position();
  if (ground) {
    const glm::vec3 below = ground->GetTransform().Position();
    at.x = below.x;
    at.z = below.z;
  }
  head->GetTransform().SetPosition(at);
}

void CamFollow::SetTarget(engine::SceneObject& target) {
  SetHeadPos(target);
  if (CameraTargetGroup* group = _group.TryGet()) {
    // Two slots at least; members from the third on are carried over unchanged.
    std::vector<CameraTargetGroup::Target> members(std::max<std::size_t>(2, group->m_Targets.size()));
    members[0] = {_headCameraPos, 1, 1};
    members[1] = {_shadowCameraPos, 1, 1};
    for (std::size_t i = 2; i < group->m_Targets.size(); ++i) members[i] = group->m_Targets[i];
    group->m_Targets = std::move(members);
  }
  const engine::SceneObject* head = _headCameraPos.TryGet();
  const float height = head ? head->GetTransform().Position().y : minHeight;
  // Equal limits would divide by zero, hence the 0. With the defaults, height 2.4 gives 0.8 / 1.6
  // = 0.5 and a distance of 3.2 + 2.3 * 0.5 = 4.35.
  const float h = minHeight == maxHeight ? 0 : std::clamp((height - minHeight) / (maxHeight - minHeight), 0.f, 1.f);
  if (VirtualCamera* camera = _camera.TryGet(); camera && camera->thirdPersonFollow)
    camera->thirdPersonFollow->cameraDistance = minDistance + (maxDistance - minDistance) * h;
}
