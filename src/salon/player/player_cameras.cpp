/*
 * Each change rewrites what a camera follows, looks at and rides on, then snaps it. The saved
 * framing links the two methods: HoldAt stores it and FollowPlayer applies it to both cameras.
 */
#include "salon/player/player_cameras.h"

#include "engine/scene/scene_object.h"

void PlayerCameras::HoldAt(VirtualCamera& camera, engine::SceneObject& point) {
  // Must be read before the reset below. A camera already held has no stage, so holding it again
  // keeps the framing saved earlier.
  if (camera.thirdPersonFollow) follow = *camera.thirdPersonFollow;  // as her body had it set
  camera.follow = point;
  camera.lookAt = {};
  camera.dolly = {};
  camera.thirdPersonFollow.reset();
  camera.followOffset = glm::vec3(0);
  engine::Transform& t = camera.Owner().GetTransform();
  t.SetPosition(point.GetTransform().Position());
  t.SetRotation(point.GetTransform().Rotation());
  camera.Snap();
}

void PlayerCameras::FollowPlayer() {
  for (VirtualCamera* c : {cam.TryGet(), camNoDamping.TryGet()}) {
    if (!c) continue;
    c->follow = camFlPlayer;
    c->lookAt = lookAt;
    c->dolly = {};
    c->followOffset = glm::vec3(0);
    c->thirdPersonFollow = follow;
    c->Snap();
  }
}
