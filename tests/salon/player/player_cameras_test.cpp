// The player's two follow cameras taken off her onto fixed points of the map and given back.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "salon/player/player_cameras.h"
#include "support/engine_fixture.h"

namespace {

// Sets up a player with one child to follow and one to look at, shared by a damped and an undamped
// camera that both trail her at this distance. The tests pin a camera to a point with HoldAt, or
// release it with FollowPlayer, and read the resulting pose from State(). That pose is brought up
// to date by a frame, so a change is followed by Frames before it is read.
constexpr float kDistance = 4.2f;

class PlayerCamerasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::World::BuildScope scope(W());
    her = &W().CreateObject("Player");
    her->GetTransform().SetPosition({1, 0, 2});
    target = &W().CreateObject("camFlPlayer", her);
    target->GetTransform().SetLocalPosition({0, 1.1f, 0});
    target->GetTransform().SetLocalEulerAngles({28, 0, 0});
    look = &W().CreateObject("LookAt", her);
    look->GetTransform().SetLocalPosition({0, 1, 0});
    auto camera = [&](const char* name, float damping) -> VirtualCamera& {
      auto& v = W().CreateObject(name).AddComponent<VirtualCamera>();
      v.follow = *target;
      v.lookAt = *look;
      v.thirdPersonFollow = ThirdPersonFollow{kDistance, glm::vec3(0)};
      v.positionDamping = v.rotationDamping = damping;
      return v;
    };
    cameras = &W().CreateObject("Rig").AddComponent<PlayerCameras>();
    cameras->cam = camera("cam", 0.25f);
    cameras->camNoDamping = camera("camNoDamping", 0);
    cameras->camFlPlayer = *target;
    cameras->lookAt = *look;
    // The same distance as the cameras were given, so a released camera must end 4.2 from its
    // target.
    cameras->follow = ThirdPersonFollow{kDistance, glm::vec3(0)};
    point = &W().CreateObject("catwalkCamPos");
    point->GetTransform().SetPosition({6, 2.5f, -3});
    point->GetTransform().SetEulerAngles({10, 200, 0});
  }
  VirtualCamera& NoDamping() { return *cameras->camNoDamping; }
  // Degrees between two turns.
  static float Angle(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same turn, hence the absolute value. Rounding can push
    // the dot product just above 1, where acos gives NaN, hence the cap. For a quarter turn the
    // dot is 0.7071, its acos 45 degrees, doubled to 90.
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
  }

  engine::SceneObject *her = nullptr, *target = nullptr, *look = nullptr, *point = nullptr;
  PlayerCameras* cameras = nullptr;
};

TEST_F(PlayerCamerasTest, AHeldCameraStandsOnThePointFacingItsWayUntilGivenBack) {
  Frames(2);
  const glm::vec3 behind = NoDamping().State().position;
  EXPECT_NEAR(glm::distance(behind, target->GetTransform().Position()), kDistance, 0.01f);

  cameras->HoldAt(NoDamping(), *point);
  Frames(1);
  EXPECT_TRUE(PlayerCameras::Held(NoDamping()));
  EXPECT_NEAR(glm::distance(NoDamping().State().position, point->GetTransform().Position()), 0, 1e-3f);
  EXPECT_LT(Angle(NoDamping().State().rotation, point->GetTransform().Rotation()), 0.1f);

  // The anchor slides and the catwalk camera system turns the camera: it stands on the anchor
  // and faces as it was turned. She walks meanwhile: it stays.
  point->GetTransform().SetPosition({5, 3, -2});
  const glm::quat turned = engine::QuatFromEuler({0, 90, 0});
  // Only the camera is turned; the point keeps its own yaw of 200. While held, the place comes
  // from the point and the facing from the camera's own object.
  NoDamping().Owner().GetTransform().SetRotation(turned);
  her->GetTransform().SetPosition({-4, 0, 4});
  Frames(1);
  EXPECT_NEAR(glm::distance(NoDamping().State().position, glm::vec3(5, 3, -2)), 0, 1e-3f);
  EXPECT_LT(Angle(NoDamping().State().rotation, turned), 0.1f);

  cameras->FollowPlayer();
  // One frame must do. She has moved about 5.4 units, and a camera damped by 0.25 that was not cut
  // over would still be catching up.
  Frames(1);
  EXPECT_FALSE(PlayerCameras::Held(NoDamping()));
  for (VirtualCamera* v : {cameras->cam.TryGet(), &NoDamping()}) {
    SCOPED_TRACE(v->Owner().Name());
    // Both cut straight back behind her, damped or not, looking at her.
    const glm::vec3 at = v->State().position;
    EXPECT_NEAR(glm::distance(at, target->GetTransform().Position()), kDistance, 0.01f);
    const glm::vec3 seen = glm::normalize(look->GetTransform().Position() - at);
    // A dot product of 0.999 allows about 2.6 degrees between the camera's forward axis and the
    // line to her.
    EXPECT_GT(glm::dot(v->State().rotation * glm::vec3(0, 0, 1), seen), 0.999f);
  }
}

TEST_F(PlayerCamerasTest, HoldingOneCameraLeavesTheOtherOnHer) {
  cameras->HoldAt(NoDamping(), *point);
  Frames(2);
  VirtualCamera& cam = *cameras->cam;
  EXPECT_FALSE(PlayerCameras::Held(cam));
  EXPECT_NEAR(glm::distance(cam.State().position, target->GetTransform().Position()), kDistance, 0.01f);
  // Held again on another point: only the last one counts.
  auto& other = W().CreateObject("showRankPos");
  other.GetTransform().SetPosition({0, 4, 9});
  // There is no FollowPlayer in between: a second hold has to replace the first while the camera
  // is already held.
  cameras->HoldAt(NoDamping(), other);
  Frames(1);
  EXPECT_NEAR(glm::distance(NoDamping().State().position, glm::vec3(0, 4, 9)), 0, 1e-3f);
}

}  // namespace
