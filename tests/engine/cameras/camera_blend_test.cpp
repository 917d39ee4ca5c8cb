// The brain: which virtual camera is live, and how the real camera passes from one to the next.

#include <gtest/gtest.h>

#include "engine/cameras/camera_fixture.h"

namespace {

using engine::BlendCurve;
using engine::CameraBlend;

constexpr glm::vec3 kA{0, 1, 0}, kB{10, 1, 0};

TEST_F(CameraTest, TakesTheFirstLiveCameraAtOnceAndCopiesItsFieldOfView) {
  Shot("A", kA, 10, 70);
  Frames(1);
  EXPECT_EQ(Seen(), kA);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70);
  EXPECT_FALSE(brain->Blending());
}

TEST_F(CameraTest, HighestPriorityIsLiveAndTheNewestBreaksATie) {
  auto& a = Shot("A", kA, 10);
  auto& b = Shot("B", kB, 12);
  brain->defaultBlend = {BlendCurve::Cut, 0};
  Frames(1);
  EXPECT_EQ(brain->LiveCamera(), &b);
  b.priority = 10;  // a tie: B was enabled later
  Frames(1);
  EXPECT_EQ(brain->LiveCamera(), &b);
  a.SetEnabled(false);
  a.SetEnabled(true);  // now A is the newer
  Frames(1);
  EXPECT_EQ(brain->LiveCamera(), &a);
  EXPECT_EQ(Seen(), kA);
  a.Owner().SetActive(false);
  Frames(1);
  EXPECT_EQ(brain->LiveCamera(), &b) << "an inactive camera is never live";
}

// A switch from A to B with each curve: where the real camera is a quarter, half and all the way
// through the blend's time.
TEST_F(CameraTest, BlendsOverItsTimeAlongItsCurve) {
  struct Case {
    BlendCurve curve;
    float quarter, half;
  };
  const Case cases[] = {{BlendCurve::Linear, 0.25f, 0.5f}, {BlendCurve::EaseInOut, 0.15625f, 0.5f}, {BlendCurve::Cut, 1, 1}};
  constexpr int kFrames = 61;  // one second
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.curve));
    auto& a = Shot("A", kA, 10, 60);
    a.blendIn = CameraBlend{BlendCurve::Cut, 0};  // after the last case's cameras are gone
    Frames(1);
    auto& b = Shot("B", kB, 20, 100);
    b.blendIn = CameraBlend{c.curve, kFrames * float(kFrame)};
    Frames(1);  // the switch: still A's picture
    EXPECT_NEAR(Seen().x, c.curve == BlendCurve::Cut ? 10 : 0, 1e-4f);
    Frames(kFrames / 4);
    const float quarterOfTime = float(kFrames / 4) / kFrames;
    const float expectedQuarter = c.curve == BlendCurve::Cut ? 1 : engine::BlendWeight(b.blendIn.value(), quarterOfTime * kFrames * float(kFrame));
    EXPECT_NEAR(Seen().x / 10, expectedQuarter, 1e-4f);
    EXPECT_NEAR(expectedQuarter, c.quarter, 0.02f);
    Frames(kFrames / 2 - kFrames / 4);
    const float halfOfTime = float(kFrames / 2) / kFrames;
    EXPECT_NEAR(Seen().x / 10, c.curve == BlendCurve::Cut ? 1 : engine::BlendWeight(b.blendIn.value(), halfOfTime * kFrames * float(kFrame)), 1e-4f);
    EXPECT_NEAR(Seen().x / 10, c.half, 0.02f);
    EXPECT_NEAR(camera->fieldOfView, 60 + 40 * Seen().x / 10, 1e-3f) << "the lens blends with the placement";
    Frames(kFrames - kFrames / 2);
    EXPECT_EQ(Seen(), kB);
    EXPECT_FALSE(brain->Blending());
    engine::Destroy(a.Owner());
    engine::Destroy(b.Owner());
    Frames(1);
  }
}

TEST_F(CameraTest, EaseInOutIsHalfWayAtHalfTimeAndSlowAtTheEnds) {
  const CameraBlend blend{BlendCurve::EaseInOut, 2};
  EXPECT_FLOAT_EQ(engine::BlendWeight(blend, 1), 0.5f);
  EXPECT_LT(engine::BlendWeight(blend, 0.2f), 0.1f * 0.5f) << "slower than linear near the start";
  EXPECT_GT(engine::BlendWeight(blend, 1.8f), 1 - 0.1f * 0.5f);
  EXPECT_FLOAT_EQ(engine::BlendWeight(blend, 5), 1);
}

// C takes over half way through A -> B: the picture does not jump, it heads for C from where it
// was, and ends on C.
TEST_F(CameraTest, APriorityChangeMidBlendStartsFromThePictureOfThatMoment) {
  brain->defaultBlend = {BlendCurve::Linear, 1};
  Shot("A", kA, 10);
  Frames(1);
  auto& b = Shot("B", kB, 20);
  Frames(1 + 30);
  const glm::vec3 middle = Seen();
  ASSERT_NEAR(middle.x, 5, 0.2f);
  auto& c = Shot("C", {5, 1, 10}, 5);
  c.priority = 30;
  Frames(1);
  EXPECT_EQ(brain->LiveCamera(), &c);
  EXPECT_LT(glm::length(Seen() - middle), 1e-4f) << "no jump on the switch";
  glm::vec3 last = Seen();
  for (int f = 0; f < 61; ++f) {
    Frames(1);
    EXPECT_LT(glm::length(Seen() - last), 10.f / 61 + 1e-3f) << "a steady pace, frame " << f;
    const glm::vec3 way = glm::normalize(glm::vec3(5, 1, 10) - middle);
    EXPECT_LT(glm::length(glm::cross(Seen() - middle, way)), 1e-3f) << "straight from the frozen middle to C, not via A or B";
    last = Seen();
  }
  EXPECT_LT(glm::length(Seen() - glm::vec3(5, 1, 10)), 1e-4f);
  EXPECT_FALSE(brain->Blending());
  EXPECT_TRUE(b.IsActiveAndEnabled()) << "B lost by priority alone";
}

// The outgoing camera goes on moving during the blend while it stays enabled.
TEST_F(CameraTest, BlendsFromAMovingOutgoingCamera) {
  brain->defaultBlend = {BlendCurve::Linear, 1};
  auto& a = Shot("A", kA, 10);
  Frames(1);
  Shot("B", kB, 20);
  Frames(1);
  a.Owner().GetTransform().SetPosition({0, 1, 4});
  Frames(30);
  EXPECT_NEAR(Seen().z, 4 * (1 - brain->BlendProgress()), 1e-3f);
}

// Time scale 0 stops a blend in game time, not one in real time.
TEST_F(CameraTest, BlendsInGameTimeUnlessToldRealTime) {
  for (bool real : {false, true}) {
    SCOPED_TRACE(real);
    brain->realTime = real;
    brain->defaultBlend = {BlendCurve::Linear, 0.5f};
    auto& a = Shot("A", kA, 10);
    a.blendIn = CameraBlend{BlendCurve::Cut, 0};
    Frames(1);
    auto& b = Shot("B", kB, 20);
    E().GetClock().SetTimeScale(0);
    Frames(61);
    EXPECT_EQ(Seen().x, real ? 10.f : 0.f);
    E().GetClock().SetTimeScale(1);
    engine::Destroy(a.Owner());
    engine::Destroy(b.Owner());
    Frames(1);
  }
}

TEST_F(CameraTest, KeepsItsPlaceWhenNoCameraIsLiveAndSurvivesALiveCameraDestroyed) {
  brain->defaultBlend = {BlendCurve::Linear, 1};
  auto& a = Shot("A", kA);
  Frames(1);
  auto& b = Shot("B", kB, 20);
  Frames(20);
  engine::Destroy(b.Owner());
  Frames(2);  // freed at the end of the first
  EXPECT_EQ(brain->LiveCamera(), &a);
  engine::Destroy(a.Owner());
  Frames(1);
  const glm::vec3 there = Seen();
  Frames(5);
  EXPECT_EQ(Seen(), there);
  EXPECT_EQ(brain->LiveCamera(), nullptr);
}

}  // namespace
