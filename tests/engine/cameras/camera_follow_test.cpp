// Virtual cameras: following with damping, third person, look-at, dolly tracks and group framing.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/cameras/camera_fixture.h"
#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/dolly_track.h"

namespace {

using engine::VirtualCamera;

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

// The target jumps 10 units: the camera closes on it frame by frame, never passing it, and after
// the damping time is within 1 % of the jump.
TEST_F(CameraTest, PositionDampingConvergesWithoutOvershoot) {
  auto& target = Point("Target", {0, 0, 0});
  auto& cam = Shot("Cam", {0, 0, 0});
  cam.follow = target;
  cam.followOffset = {0, 2, -5};
  cam.positionDamping = 0.5f;
  Frames(1);
  EXPECT_EQ(cam.State().position, glm::vec3(0, 2, -5)) << "the first step takes its aim at once";
  target.GetTransform().SetPosition({10, 0, 0});
  float gap = 10;
  for (int f = 0; f < 31; ++f) {  // 0.51 s
    Frames(1);
    const float now = 10 - cam.State().position.x;
    ASSERT_GE(now, 0) << "overshot at frame " << f;
    ASSERT_LT(now, gap) << "stalled at frame " << f;
    gap = now;
  }
  EXPECT_LT(gap, 0.1f);
  EXPECT_GT(gap, 0.05f) << "damped, not snapped";
  Frames(120);
  EXPECT_NEAR(cam.State().position.x, 10, 1e-4f);
  EXPECT_EQ(Seen(), cam.State().position) << "the brain shows the live camera";
}

TEST_F(CameraTest, SnapSkipsTheDampingOnce) {
  auto& target = Point("Target", {0, 0, 0});
  auto& cam = Shot("Cam", {0, 0, 0});
  cam.follow = target;
  cam.positionDamping = 1;
  Frames(1);
  target.GetTransform().SetPosition({0, 0, 7});
  cam.Snap();
  Frames(1);
  EXPECT_EQ(cam.State().position, glm::vec3(0, 0, 7));
}

// Third person: `distance` behind the target along its forward, facing as it faces; a turn of the
// target swings the camera round.
TEST_F(CameraTest, ThirdPersonStandsBehindTheTarget) {
  auto& rig = Point("Rig", {1, 1, 1});
  auto& cam = Shot("Cam", {0, 0, 0});
  cam.follow = rig;
  cam.thirdPersonFollow = VirtualCamera::ThirdPersonFollow{4, {0, 0.5f, 0}};
  Frames(1);
  EXPECT_LT(glm::length(cam.State().position - glm::vec3(1, 1.5f, -3)), 1e-5f);
  rig.GetTransform().SetEulerAngles({0, 90, 0});  // now faces +x
  Frames(1);
  EXPECT_LT(glm::length(cam.State().position - glm::vec3(-3, 1.5f, 1)), 1e-4f);
  EXPECT_LT(AngleBetween(cam.State().rotation, rig.GetTransform().Rotation()), 0.01f);
}

// Look-at with rotation damping: the turn closes without passing the target's direction, and
// then looks straight at it.
TEST_F(CameraTest, LookAtTurnsWithDampingAndSettlesOnTheTarget) {
  auto& target = Point("Target", {0, 1, 10});
  auto& cam = Shot("Cam", {0, 1, 0});
  cam.lookAt = target;
  cam.rotationDamping = 0.4f;
  Frames(1);
  EXPECT_LT(AngleBetween(cam.State().rotation, glm::quat(1, 0, 0, 0)), 0.01f);
  target.GetTransform().SetPosition({10, 1, 0});  // 90 degrees to the right
  float yaw = 0;
  for (int f = 0; f < 120; ++f) {
    Frames(1);
    const glm::vec3 forward = cam.State().rotation * glm::vec3(0, 0, 1);
    const float now = glm::degrees(std::atan2(forward.x, forward.z));
    ASSERT_GE(now, yaw - 1e-3f) << "turned back at frame " << f;
    ASSERT_LE(now, 90 + 1e-3f) << "overshot at frame " << f;
    yaw = now;
  }
  EXPECT_NEAR(yaw, 90, 0.01f);
  const glm::vec3 up = cam.State().rotation * glm::vec3(0, 1, 0);
  EXPECT_GT(up.y, 0.999f) << "stays level";
}

// On a track along x at height 3, z = -4: the camera takes the track point nearest the walker, and
// with levelWithTarget the walker's height instead of the track's.
TEST_F(CameraTest, DollyTrackKeepsTheCameraOnThePathNearestTheTarget) {
  auto& trackObject = Point("Track", {0, 3, -4});
  auto& track = trackObject.AddComponent<engine::DollyTrack>();
  track.points = {{-5, 0, 0}, {5, 0, 0}, {5, 0, -6}};
  auto& walker = Point("Walker", {2, 1, 0});
  auto& cam = Shot("Cam", {0, 0, 0});
  cam.follow = walker;
  cam.lookAt = walker;
  cam.dolly = track;
  struct Case {
    glm::vec3 walker;
    bool level;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {{2, 1, 0}, false, {2, 3, -4}},
      {{-9, 1, -1}, false, {-5, 3, -4}},  // past the first end: the end
      {{8, 1, -7}, false, {5, 3, -7}},     // nearest the second run
      {{2, 1.5f, 0}, true, {2, 1.5f, -4}},
  };
  for (const Case& c : cases) {
    walker.GetTransform().SetPosition(c.walker);
    cam.levelWithTarget = c.level;
    Frames(1);
    EXPECT_LT(glm::length(cam.State().position - c.expected), 1e-4f)
        << c.walker.x << "," << c.walker.y << "," << c.walker.z << " gave " << cam.State().position.x << ","
        << cam.State().position.y << "," << cam.State().position.z;
  }
  EXPECT_FLOAT_EQ(track.Length(), 16);
  EXPECT_LT(glm::length(*track.At(13) - glm::vec3(5, 3, -7)), 1e-5f);
  EXPECT_LT(glm::length(*track.At(99) - glm::vec3(5, 3, -10)), 1e-5f) << "clamped to the end";
}

// Targets spread wide and deep round the camera's aim: with either framing mode, every target's
// sphere lies inside the real camera's view at the portrait aspect, with the padding left free.
TEST_F(CameraTest, GroupFramingKeepsEveryTargetInView) {
  constexpr float kAspect = 1080.f / 1920.f;
  const glm::vec3 spots[] = {{-3, 0, 0}, {3, 0.5f, 1}, {0, 2.5f, -1}, {1, 0, 3}};
  auto& groupObject = Point("Group", {0, 0, 0});
  auto& group = groupObject.AddComponent<engine::CameraTargetGroup>();
  for (const glm::vec3& p : spots) group.targets.push_back({Point("Member", p), 1, 0.5f});
  group.targets.push_back({Point("Weightless", {40, 0, 0}), 0, 0.5f});  // not counted
  for (auto mode : {VirtualCamera::FramingMode::Zoom, VirtualCamera::FramingMode::MoveBack}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto& cam = Shot("Cam", {0, 1, -6}, 10, 30);
    cam.blendIn = engine::CameraBlend{engine::BlendCurve::Cut, 0};
    cam.lookAt = groupObject;
    cam.framing = VirtualCamera::Framing{mode, 0.1f, 10, 120, kAspect};
    Frames(1);
    const glm::mat4 viewProjection = camera->Projection(kAspect) * camera->View();
    const glm::vec3 centre = group.Bounds()->centre;
    EXPECT_LT(glm::length(centre - glm::vec3(0.25f, 0.75f, 0.75f)), 1e-5f) << "the weighted centre";
    for (const glm::vec3& p : spots) {
      for (const glm::vec3 edge : {glm::vec3(0.5f, 0, 0), glm::vec3(-0.5f, 0, 0), glm::vec3(0, 0.5f, 0), glm::vec3(0, -0.5f, 0),
                                   glm::vec3(0, 0, 0.5f), glm::vec3(0, 0, -0.5f)}) {
        const glm::vec4 clip = viewProjection * glm::vec4(p + edge, 1);
        ASSERT_GT(clip.w, 0);
        EXPECT_LE(std::abs(clip.x / clip.w), 0.9f + 1e-3f) << p.x << "," << p.y << "," << p.z;
        EXPECT_LE(std::abs(clip.y / clip.w), 0.9f + 1e-3f) << p.x << "," << p.y << "," << p.z;
      }
    }
    if (mode == VirtualCamera::FramingMode::Zoom) EXPECT_GT(camera->fieldOfView, 30) << "widened";
    else EXPECT_GT(glm::length(Seen() - centre), 6.f) << "backed off";
    engine::Destroy(cam.Owner());
    Frames(1);
  }
}

// The camera step follows what the late frame placed in the same frame.
class MovesInLateFrame : public engine::Component {
 public:
  void OnLateFrame() override { GetTransform().SetPosition(GetTransform().Position() + glm::vec3(1, 0, 0)); }
};

TEST_F(CameraTest, StepsAfterTheLateFrameHasPlacedItsTargets) {
  auto& target = Point("Target", {0, 0, 0});
  target.AddComponent<MovesInLateFrame>();
  auto& cam = Shot("Cam", {0, 0, 0});
  cam.follow = target;
  for (int f = 0; f < 3; ++f) {
    Frames(1);
    EXPECT_EQ(Seen(), target.GetTransform().Position());
  }
}

}  // namespace
