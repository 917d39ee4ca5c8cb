#pragma once
// PlayerCameras: the two follow cameras of the player's rig (`cam`, damped, and `camNoDamping`,
// the same shot for cuts) and the round's way to take a camera off her and give it back.
//
// HoldAt puts a camera on a point of the map: it stands on the point, wherever the point moves
// (the catwalk's camera anchor slides along its paths), with no look-at and no follow stage, and
// takes the point's turn at once; after that it faces the way its own object faces, which the
// catwalk camera system may turn. FollowPlayer puts both cameras back behind her: the
// third-person follow of `camFlPlayer` at `follow`'s distance, looking at `lookAt`. Both snap
// the cameras they change, so a change is a cut; a blend between two live cameras is the brain's.
// Priorities are the round's and are left alone. Main thread.

#include "salon/camera/virtual_camera.h"

namespace engine {
class SceneObject;
}

class PlayerCameras : public engine::Component {
 public:
  engine::Ref<VirtualCamera> cam, camNoDamping;
  engine::Ref<engine::SceneObject> camFlPlayer, lookAt;
  // The framing behind her: taken from a camera as HoldAt takes it off her (its distance follows
  // her height, CamFollow), and given back by FollowPlayer.
  ThirdPersonFollow follow;

  void HoldAt(VirtualCamera& camera, engine::SceneObject& point);
  void FollowPlayer();
  // Whether `camera` is on a point now rather than behind her.
  static bool Held(const VirtualCamera& camera) { return !camera.thirdPersonFollow; }
};
