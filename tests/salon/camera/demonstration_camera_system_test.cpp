// The catwalk camera's path chain and the floor markers that follow a walker.
#include "salon/camera/demonstration_camera_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "character/character.h"
#include "support/engine_fixture.h"

namespace {

using engine::SceneObject;

// One component moves an anchor and turns a camera through three linked paths. The anchor's
// position and the camera's rotation are checked separately because they belong to two different
// objects.
class CatwalkCameraTest : public EngineTest {
 protected:
  SceneObject& Point(const char* name, glm::vec3 at, glm::vec3 euler = glm::vec3(0)) {
    SceneObject& p = engine::CreateObject(name);
    p.GetTransform().SetPosition(at);
    p.GetTransform().SetLocalEulerAngles(euler);
    return p;
  }
  void SetUp() override {
    EngineTest::SetUp();
    anchor_ = &engine::CreateObject("CamPos");
    cam_ = &engine::CreateObject("Cam");
    system_ = &engine::CreateObject("Cameras").AddComponent<DemonstrationCameraSystem>();
    system_->camPos = *anchor_;
    system_->cam = *cam_;
    // A one-second move along z, a half-second hold at one point, then another one-second move:
    // 2.5 s for the whole chain. The start points differ in x (0, 2 and 3), which lets a test tell
    // from x alone which path is running.
    system_->camPaths = {
        {true, Point("A1", {0, 1, 0}, {10, 180, 0}), Point("A2", {0, 1, -6}), 1},
        {false, Point("Hold", {2, 1, -6}, {5, 200, 0}), {}, 0.5f},
        {true, Point("B1", {3, 1, -6}, {0, 270, 0}), Point("B2", {3, 1, -2}), 1},
    };
    Frames(1);
  }
  glm::vec3 At() const { return anchor_->GetTransform().Position(); }
  // How far (degrees) the camera is turned from facing as `euler` says.
  float TurnedFrom(glm::vec3 euler) const {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float d = std::abs(glm::dot(cam_->GetTransform().LocalRotation(), engine::QuatFromEuler(euler)));
    // Rounding can push the dot product of equal rotations just above 1, where acos gives NaN; the
    // cap turns that into 0 degrees.
    return glm::degrees(2 * std::acos(std::min(d, 1.f)));
  }

  SceneObject* anchor_ = nullptr;
  SceneObject* cam_ = nullptr;
  DemonstrationCameraSystem* system_ = nullptr;
};

#define EXPECT_VEC3_NEAR(a, b, eps) EXPECT_LT(glm::distance((a), (b)), (eps)) << (a).x << ' ' << (a).y << ' ' << (a).z

TEST_F(CatwalkCameraTest, TheChainMovesHoldsAndMovesAgainThenEnds) {
  system_->StartDemonstration(0);
  // No frame has run yet: starting places the anchor and turns the camera at once.
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 1, 0), 1e-4f);
  EXPECT_LT(TurnedFrom({10, 180, 0}), 0.1f);
  Seconds(0.5);
  EXPECT_NEAR(At().z, -3, 0.25f);  // linear, not eased
  // 1.05 s in all, just past the first move.
  Seconds(0.55);
  EXPECT_VEC3_NEAR(At(), glm::vec3(2, 1, -6), 1e-4f);  // the hold took the anchor to its point
  EXPECT_LT(TurnedFrom({5, 200, 0}), 0.1f);
  // 1.35 s: still inside the hold, which lasts from 1 s to 1.5 s.
  Seconds(0.3);
  EXPECT_VEC3_NEAR(At(), glm::vec3(2, 1, -6), 1e-4f);
  Seconds(0.3);
  // At 1.65 s the second move is under way, so z is changing and x alone is compared.
  EXPECT_NEAR(At().x, 3, 1e-4f);
  EXPECT_LT(TurnedFrom({0, 270, 0}), 0.1f);
  Seconds(1.1);
  EXPECT_VEC3_NEAR(At(), glm::vec3(3, 1, -2), 1e-4f);
  // Put somewhere no path leads, so that any late write by the chain would show.
  anchor_->GetTransform().SetPosition(glm::vec3(9));
  Seconds(1);
  EXPECT_VEC3_NEAR(At(), glm::vec3(9), 1e-4f);  // nothing runs after the last path
}

TEST_F(CatwalkCameraTest, AChainOfOneHeldPathWaitsAndEnds) {
  system_->camPaths.resize(1);
  // The new path is built in full before it is assigned, so reading point1 from the element being
  // replaced is fine. It becomes a hold of half a second at A1.
  system_->camPaths[0] = {false, system_->camPaths[0].point1, {}, 0.5f};
  system_->StartDemonstration(0);
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 1, 0), 1e-4f);
  Seconds(1);
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 1, 0), 1e-4f);
  system_->StartDemonstration(1);  // past the last path: nothing
  system_->StartDemonstration(-1);
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 1, 0), 1e-4f);
}

TEST_F(CatwalkCameraTest, StoppingFreezesTheAnchorAndCancelsTheHold) {
  system_->StartDemonstration(0);
  Seconds(0.5);
  system_->StopDemonstration();
  const glm::vec3 stopped = At();
  Seconds(2);
  EXPECT_VEC3_NEAR(At(), stopped, 1e-4f);
  // The hold takes the anchor to its point at once. Left running, it would end after 0.5 s and the
  // next path would put x at 3, which the check one second later would catch.
  system_->StartDemonstration(1);  // a hold, then stopped before it ends
  system_->StopDemonstration();
  Seconds(1);
  EXPECT_VEC3_NEAR(At(), glm::vec3(2, 1, -6), 1e-4f);
}

// The round starts the chain at each walk; one left running from the last walk must not race it.
TEST_F(CatwalkCameraTest, StartingAgainReplacesTheRunningChain) {
  system_->StartDemonstration(0);
  Seconds(0.6);
  system_->ResetPos();
  system_->StartDemonstration(0);
  // The new chain is 0.7 s into its first move, near z = -4.2. The old one would be 1.3 s old by
  // now and holding at x = 2, so x = 0 proves it no longer writes.
  Seconds(0.7);
  EXPECT_NEAR(At().x, 0, 1e-4f);
  EXPECT_NEAR(At().z, -4.1f, 0.25f);
}

// The reveal comes as the last walk's chain may still be moving the anchor: the held shot wins.
TEST_F(CatwalkCameraTest, TheRevealStopsTheChainAndHoldsItsShot) {
  system_->revealPath = {false, Point("Reveal", {0, 4, -9}, {12, 0, 0}), {}, 0};
  system_->StartDemonstration(0);
  Seconds(0.5);
  system_->HoldReveal();
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 4, -9), 1e-4f);
  EXPECT_LT(TurnedFrom({12, 0, 0}), 0.1f);
  // Longer than the 2 s that the chain had left, so each of its later paths would have had time to
  // move the anchor.
  Seconds(3);
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 4, -9), 1e-4f);
  system_->revealPath = {};
  // This starts on the hold, whose follow-up would set x to 3 within the second that follows.
  system_->StartDemonstration(1);
  system_->HoldReveal();  // no shot: the chain still stops, the camera stays where it was
  Seconds(1);
  EXPECT_VEC3_NEAR(At(), glm::vec3(2, 1, -6), 1e-4f);
}

TEST_F(CatwalkCameraTest, DisablingPutsTheCameraBackOnTheFirstPoint) {
  // The last path begins far from A1, so being back there can only come from the disabling.
  system_->StartDemonstration(2);
  Seconds(0.5);
  system_->SetEnabled(false);
  EXPECT_VEC3_NEAR(At(), glm::vec3(0, 1, 0), 1e-4f);
  EXPECT_LT(TurnedFrom({10, 180, 0}), 0.1f);
}

// Adds three hidden markers with rest spots at x = 0, 1 and 2, all at height 0.5, and a runway at
// height 0.35, so a marker's y tells which height it took. The base SetUp must run first, as it
// creates the system filled in here.
class FloorMarkerTest : public CatwalkCameraTest {
 protected:
  void SetUp() override {
    CatwalkCameraTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      SceneObject& marker = engine::CreateObject("Marker");
      marker.SetActive(false);
      // Markers and rest spots are paired by index, so both lists must grow together.
      system_->shadows.emplace_back(marker);
      system_->shadowPos.emplace_back(Point("Rest", {float(i), 0.5f, 4}));
    }
    system_->shadowMap = {Point("Runway", {0, 0.35f, 0})};
    walker_ = &engine::CreateObject("Walker").AddComponent<Character>();
    Frames(1);
  }
  SceneObject& Marker(int i) { return *system_->shadows[static_cast<std::size_t>(i)]; }
  // The marker follows during a frame, so moving the walker without running one would leave it
  // behind.
  void WalkTo(glm::vec3 p) {
    walker_->Owner().GetTransform().SetPosition(p);
    Frames(1);
  }
  Character* walker_ = nullptr;
};

TEST_F(FloorMarkerTest, ToggledMarkersRestOnTheirSpots) {
  // Moved off its spot first, so that showing it has to bring it back.
  Marker(1).GetTransform().SetPosition(glm::vec3(50));
  system_->ToggleShadow(1, true);
  EXPECT_TRUE(Marker(1).ActiveSelf());
  EXPECT_VEC3_NEAR(Marker(1).GetTransform().Position(), glm::vec3(1, 0.5f, 4), 1e-5f);
  system_->ToggleShadow(1, false);
  EXPECT_FALSE(Marker(1).ActiveSelf());
  system_->ToggleShadow(7, true);  // no such marker
}

TEST_F(FloorMarkerTest, TheSelectedMarkerFollowsAtTheHeightItWasGiven) {
  system_->ToggleShadow(2, true);
  system_->SelectShadow(2);
  // The marker takes x and z from the walker but not its height: a walker at y = 2 leaves it at
  // 0.5. An index of -1 means the rest spot's height, and 0 picks the first shadowMap entry.
  system_->ShadowMove(*walker_, -1);  // its own rest spot's height
  WalkTo({1, 2, 3});
  EXPECT_VEC3_NEAR(Marker(2).GetTransform().Position(), glm::vec3(1, 0.5f, 3), 1e-5f);
  system_->ShadowMove(*walker_, 0);  // the runway's height
  WalkTo({1, 2, -1});
  EXPECT_VEC3_NEAR(Marker(2).GetTransform().Position(), glm::vec3(1, 0.35f, -1), 1e-5f);
  system_->ShadowStop();
  WalkTo({5, 2, -5});
  EXPECT_VEC3_NEAR(Marker(2).GetTransform().Position(), glm::vec3(1, 0.35f, -1), 1e-5f);
}

TEST_F(FloorMarkerTest, OneMarkerFollowsAtATime) {
  system_->SelectShadow(0);
  system_->ShadowMove(*walker_, 0);
  WalkTo({1, 0, 1});
  // Selecting another marker and moving again leaves the first where it last stood, at (1, 0.35,
  // 1), though the walker goes on.
  system_->SelectShadow(1);
  system_->ShadowMove(*walker_, 0);
  WalkTo({2, 0, 2});
  EXPECT_VEC3_NEAR(Marker(0).GetTransform().Position(), glm::vec3(1, 0.35f, 1), 1e-5f);
  EXPECT_VEC3_NEAR(Marker(1).GetTransform().Position(), glm::vec3(2, 0.35f, 2), 1e-5f);
  engine::Destroy(walker_->Owner());  // the walker gone: the marker stays where it was
  Frames(3);
  EXPECT_VEC3_NEAR(Marker(1).GetTransform().Position(), glm::vec3(2, 0.35f, 2), 1e-5f);
}

TEST_F(FloorMarkerTest, SkippingHidesEveryMarkerButThePlayers) {
  for (int i = 0; i < 3; ++i) system_->ToggleShadow(i, true);
  system_->SkipCatwalkDisableShadow();
  EXPECT_FALSE(Marker(0).ActiveSelf());
  EXPECT_FALSE(Marker(1).ActiveSelf());
  // The last of the three is the player's, and it alone stays visible.
  EXPECT_TRUE(Marker(2).ActiveSelf());
}

}  // namespace
