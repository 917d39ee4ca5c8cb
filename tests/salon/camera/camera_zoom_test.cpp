// The zoom of the two virtual cameras: which camera a kind moves, the clamp, the ease and the
// clock it runs on.
#include "salon/camera/camera_zoom.h"

#include "engine/cameras/virtual_camera.h"
#include "support/engine_fixture.h"

namespace {

// Two cameras with a lens of 90 each, the lower end of the range, wired to one zoom component that
// the tests drive through events alone.
class CameraZoomTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    follow_ = &engine::CreateObject("Follow").AddComponent<engine::VirtualCamera>();
    still_ = &engine::CreateObject("NoDamping").AddComponent<engine::VirtualCamera>();
    follow_->fieldOfView = still_->fieldOfView = 90;
    zoom_ = &engine::CreateObject("Zoom").AddComponent<CameraZoom>();
    zoom_->_virtualCamera = *follow_;
    zoom_->_virtualCameraNoDamping = *still_;
    Frames(1);
  }
  engine::VirtualCamera* follow_ = nullptr;
  engine::VirtualCamera* still_ = nullptr;
  CameraZoom* zoom_ = nullptr;
};

TEST_F(CameraZoomTest, TheTargetIsClampedToTheLensRange) {
  struct Case {
    // 120 is cut to 115 and 60 is raised to 90, while 100 and 115 pass unchanged.
    float target, duration, end;
  } const cases[] = {{120, 0.5f, 115}, {60, 0.5f, 90}, {100, 1, 100}, {115, 0.2f, 115}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Every case starts from 100, so the target of 60 has a real way down to its limit of 90.
    still_->fieldOfView = 100;
    CameraZoomEvent::OnZoomVirtualCameraNoDamping(c.target, c.duration);
    Seconds(c.duration + 0.1);
    EXPECT_FLOAT_EQ(still_->fieldOfView, c.end);
  }
}

TEST_F(CameraZoomTest, AZeroDurationSetsTheLensAtOnce) {
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(110, 0);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 110);
  // The clamp holds on the immediate path too: -5 ends at 90.
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(-5, 0);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 90);
}

TEST_F(CameraZoomTest, EachKindMovesItsOwnCameraAndUnknownKindsNone) {
  CameraZoomEvent::OnZoomVirtualCamera(105, 0);
  EXPECT_FLOAT_EQ(follow_->fieldOfView, 105);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 90);
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(112, 0);
  EXPECT_FLOAT_EQ(follow_->fieldOfView, 105);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 112);
  // Built by hand because each helper call names one of the two known kinds. Neither lens may
  // move.
  CameraZoomEvent odd;
  odd.EventType = static_cast<CameraZoomEventType>(7);
  odd.FOVValue = 100;
  engine::Bus::Raise(odd);
  EXPECT_FLOAT_EQ(follow_->fieldOfView, 105);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 112);
}

// Eased in and out: a quarter of the way through the time, an eighth of the way to the target;
// and on the real clock, so a stopped game does not hold the camera.
TEST_F(CameraZoomTest, TheZoomEasesInAndOutInRealTime) {
  E().GetClock().SetTimeScale(0);
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(114, 2);
  Seconds(0.5);
  // 0.5 s of 2 s is a quarter of the time, and an eighth of the 24 degrees is 3, giving 93. A
  // linear zoom would be at 96, well outside the tolerance.
  EXPECT_NEAR(still_->fieldOfView, 90 + 24 * 0.125f, 0.5f);
  Seconds(0.5);
  // Halfway in time is halfway in value: 90 + 12.
  EXPECT_NEAR(still_->fieldOfView, 102, 0.5f);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 114);
}

TEST_F(CameraZoomTest, ItListensOnlyWhileEnabled) {
  zoom_->SetEnabled(false);
  // A zero duration would show at once, so an unchanged lens means the event was not handled.
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(110, 0);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 90);
  zoom_->SetEnabled(true);
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(110, 0);
  EXPECT_FLOAT_EQ(still_->fieldOfView, 110);
}

TEST_F(CameraZoomTest, ACameraGoneDuringAZoomIsLeftAlone) {
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(110, 1);
  Frames(3);
  // The one-second zoom is only three frames old, so it still has to run without its camera. There
  // is nothing left to compare: the test passes if neither the running zoom nor the later request
  // touches the destroyed lens.
  engine::Destroy(still_->Owner());
  Seconds(1.2);
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(100, 0);
}

}  // namespace
