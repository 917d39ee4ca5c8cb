/*
 * Rewrites the position outright each frame, so no offset builds up.
 */
#include "salon/camera/rotation_system.h"

void RotationSystem::OnFrame() {
  if (engine::SceneObject* t = target.TryGet())
    GetTransform().SetPosition(t->GetTransform().Position() + glm::vec3(0, subY, 0));
}
