/*
 * Runs shakes and punches frame by frame, recording how far they stray, and checks that they stay
 * within their strength and end where they began. The loops run longer than the effects, 40 frames
 * (about 0.66 s) for 0.5 s and 30 (about 0.49 s) for 0.4 s, so the last frame shows the value at
 * rest.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

class TweenShakeTest : public TweenTest {
 protected:
  // The local positions a flat shake passes through, seeded with `seed`.
  std::vector<glm::vec3> ShakePath(std::uint64_t seed) {
    // Seeded just before the shake is made, so that its random draws start from a known state.
    Random::Shared().Seed(seed);
    SceneObject& camera = CreateObject("Camera");
    camera.GetTransform().SetLocalPosition(kStart);
    ShakePosition(camera, 0.5f, glm::vec3(0.4f, 0.4f, 0.f));
    std::vector<glm::vec3> path;
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      path.push_back(camera.GetTransform().LocalPosition());
    }
    return path;
  }
  static constexpr glm::vec3 kStart{1.f, 2.f, 3.f};
};

TEST_F(TweenShakeTest, PositionShakeReturnsToItsStartAndRepeatsWithTheSameSeed) {
  // Each path is run past its end before the next one reseeds, so no earlier shake is still
  // drawing numbers.
  const std::vector<glm::vec3> a = ShakePath(7), b = ShakePath(7), c = ShakePath(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Compared exactly: the shake must put the start itself back, not something close to it.
  EXPECT_EQ(a.back(), kStart);
  float widest = 0;
  for (const glm::vec3& p : a) {
    EXPECT_EQ(p.z, kStart.z);  // an axis without strength stays put
    widest = std::max(widest, glm::length(p - kStart));
  }
  EXPECT_GT(widest, 0.15f);
  // Each of the two axes may stray 0.4, so the corner is 0.4 * sqrt(2), about 0.57, away.
  EXPECT_LE(widest, 0.4f * std::sqrt(2.f) + 1e-5f);
}

TEST_F(TweenShakeTest, RotationAndScaleShakesAndPunchesComeBack) {
  SceneObject &turned = CreateObject("Turned"), &shaken = CreateObject("Shaken"),
              &punched = CreateObject("Punched");
  const glm::quat start = QuatFromEuler({10.f, 20.f, 30.f});
  turned.GetTransform().SetLocalRotation(start);
  ShakeRotation(turned, 0.4f, glm::vec3(0.f, 0.f, 30.f));
  ShakeScale(shaken, 0.4f, 0.5f);
  PunchScale(punched, glm::vec3(0.5f), 0.4f, 10, 0.5f);
  float widestTurn = 0, lowest = 1, highest = 1;
  bool grewFirst = false;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const glm::quat q = turned.GetTransform().LocalRotation();
    // The turn that leads from the start to the current rotation, as one angle in degrees.
    widestTurn = std::max(widestTurn, glm::degrees(glm::angle(glm::inverse(start) * q)));
    const float s = punched.GetTransform().LocalScale().x;
    // Holds only until the scale first leaves 1, since the two lines below then move an extreme.
    if (lowest == 1.f && highest == 1.f && s != 1.f) grewFirst = s > 1.f;
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
  }
  EXPECT_GT(widestTurn, 5.f);
  EXPECT_LE(widestTurn, 30.f + 1e-3f);
  EXPECT_GT(std::abs(glm::dot(turned.GetTransform().LocalRotation(), start)), 1.f - 1e-6f);
  EXPECT_EQ(shaken.GetTransform().LocalScale(), glm::vec3(1.f));
  EXPECT_TRUE(grewFirst);
  EXPECT_GT(highest, 1.3f);
  EXPECT_LT(lowest, 0.9f);  // springs back past its size
  EXPECT_EQ(punched.GetTransform().LocalScale(), glm::vec3(1.f));
}

}  // namespace
