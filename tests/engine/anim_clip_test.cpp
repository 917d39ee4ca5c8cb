// Clips: the key curve, baking and sampling relative to rest, and the errors of the text format.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/animation/skeletal/clip/clip_sample.h"
#include "engine/scene/transform.h"

using namespace engine;

namespace {

constexpr std::string_view kWalk = R"(# Walk_A: the first catwalk walk, in place
clip Walk_A
length 1.0
loop
key 0
  Hips        move 0 -0.02 0   turn 0 6 3
  UpperLeg_L  turn -28 0 0
  UpperLeg_R  turn 22 0 0
key 0.5
  Hips        move 0 -0.02 0   turn 0 -6 -3
  UpperLeg_L  turn 22 0 0
  UpperLeg_R  turn -28 0 0
event 0.25 FootDown
event 0.75 FootDown
)";

// The slope just before (side -1) or just after (side +1) time t.
float Slope(std::span<const CurveKey> keys, float t, float length, bool periodic, float side) {
  const float h = 2e-4f;
  const float here = EvaluateCurve(keys, t, length, periodic).x;
  const float there = EvaluateCurve(keys, t + side * h, length, periodic).x;
  return side * (there - here) / h;
}

TEST(AnimCurve, PassesThroughItsKeysAndIsSmoothThroughTheLoop) {
  const std::vector<CurveKey> keys{{0.1f, {0, 0, 0}}, {0.4f, {30, 0, 0}}, {0.55f, {-10, 0, 0}}, {0.9f, {5, 0, 0}}};
  for (bool periodic : {true, false}) {
    for (const CurveKey& k : keys) EXPECT_NEAR(EvaluateCurve(keys, k.time, 1, periodic).x, k.value.x, 1e-4f);
    // The slope agrees on both sides of every key (within what the curve's bend adds over the
    // step taken; a kink would differ by tens of degrees a second).
    for (const CurveKey& k : keys) {
      if (!periodic && (&k == &keys.front() || &k == &keys.back())) continue;
      EXPECT_NEAR(Slope(keys, k.time, 1, periodic, -1), Slope(keys, k.time, 1, periodic, +1), 4.f) << k.time;
    }
  }
  // Through the wrap, between the last key (0.9) and the first one again (1.1): continuous in
  // value and slope across time 1, which is time 0.
  EXPECT_NEAR(EvaluateCurve(keys, 0.9999f, 1, true).x, EvaluateCurve(keys, 0.f, 1, true).x, 0.01f);
  EXPECT_NEAR(Slope(keys, 1.f, 1, true, -1), Slope(keys, 0.f, 1, true, +1), 4.f);
  // Not periodic: holds its ends.
  EXPECT_FLOAT_EQ(EvaluateCurve(keys, 0.f, 1, false).x, 0);
  EXPECT_FLOAT_EQ(EvaluateCurve(keys, 1.f, 1, false).x, 5);
  // A periodic curve between its last and first keys does not hold: it heads back to the first.
  EXPECT_GT(EvaluateCurve(keys, 0.f, 1, true).x, 0.5f);
}

TEST_F(AnimTest, ASampledClipHitsItsKeysOnTopOfTheRestAndLeavesOtherJointsAtRest) {
  const auto skeleton = TestSkeleton();
  const auto clip = ClipOf(kWalk);
  EXPECT_EQ(clip->name, "Walk_A");
  EXPECT_TRUE(clip->loop);
  ASSERT_EQ(clip->events.size(), 2u);
  ClipBinding binding;
  BindClip(*clip, *skeleton, binding);
  std::vector<JointPose> pose(skeleton->Size());
  const auto rest = skeleton->Rest();
  const auto joint = [&](std::string_view name) { return static_cast<std::size_t>(skeleton->Find(name)); };
  struct Key {
    float time;
    glm::vec3 hips, leftLeg;
  };
  for (const Key& k : {Key{0, {0, 6, 3}, {-28, 0, 0}}, Key{0.5f, {0, -6, -3}, {22, 0, 0}}}) {
    SampleClip(*clip, binding, k.time, rest, pose);
    EXPECT_LT(Degrees(pose[joint("Hips")].rotation, QuatFromEuler(k.hips)), 0.01f) << k.time;
    // Turned on top of its rest (rest * turn), not before it.
    EXPECT_LT(Degrees(pose[joint("UpperLeg_L")].rotation, rest[joint("UpperLeg_L")].rotation * QuatFromEuler(k.leftLeg)), 0.01f);
    EXPECT_NEAR(pose[joint("Hips")].position.y, 1 - 0.02f, 1e-5f);
    // Never mentioned: exactly at rest.
    for (const char* still : {"Spine", "Head", "LowerLeg_L"}) {
      EXPECT_EQ(pose[joint(still)].rotation, rest[joint(still)].rotation) << still;
      EXPECT_EQ(pose[joint(still)].position, rest[joint(still)].position) << still;
    }
    // Turned but never moved: at its rest position.
    EXPECT_EQ(pose[joint("UpperLeg_L")].position, rest[joint("UpperLeg_L")].position);
  }
  // Halfway back round the loop the leg passes its middle, and the end is the start.
  SampleClip(*clip, binding, 0.75f, rest, pose);
  EXPECT_LT(Degrees(pose[joint("UpperLeg_L")].rotation, rest[joint("UpperLeg_L")].rotation * QuatFromEuler({-3, 0, 0})), 0.5f);
  std::vector<JointPose> end(skeleton->Size());
  SampleClip(*clip, binding, 1.0f, rest, end);
  SampleClip(*clip, binding, 0.0f, rest, pose);
  EXPECT_LT(Degrees(end[joint("UpperLeg_L")].rotation, pose[joint("UpperLeg_L")].rotation), 1e-3f);
}

TEST(AnimClipText, ABrokenClipNamesItsFileAndLine) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"length 1\nkey 0\n  Hips turn 1 2\n", "walk.clip:3: \"turn\" needs three numbers"},
      {"length 1\nkey 0\n  Hips turn 1 2 x\n", "walk.clip:3: \"x\" is not a number"},
      {"length 1\nkey 0\n  Hips spin 1 2 3\n", "walk.clip:3: \"Hips\": expected \"move\" or \"turn\""},
      {"length 1\nkey 0\n  Hips turn 1 2 3\n  Hips move 0 0 0\n", "walk.clip:4: \"Hips\" is given twice"},
      {"length 1\nkey 0.5\nkey 0.5\n", "walk.clip:3: key time 0.5 is not after"},
      {"length 1\nkey 1.5\n", "walk.clip:2: key time 1.5 is outside 0 to 1"},
      {"length 1\nloop\nkey 1\n  Hips turn 0 0 0\n", "walk.clip:4: \"Hips\": a looping clip's pose at its length"},
      {"length 1\n\n  Hips turn 0 0 0\n", "walk.clip:3: \"Hips\" comes before any key"},
      {"key 0\n", "walk.clip:1: \"length\" must come before the first key"},
      {"length 1\nkey 0\nloop\n", "walk.clip:3: \"loop\" must come before the first key"},
      {"lenght 1\n", "walk.clip:1: unknown line \"lenght\""},
      {"length 0\n", "walk.clip:1: the length must be above 0"},
      {"length 1\nloop\nevent 1 Step\n", "walk.clip:3: event time 1 is outside"},
      {"# nothing\n", "walk.clip: no \"length\" line"},
  };
  for (const Case& c : cases) {
    try {
      ParseClip(c.text, "walk.clip");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Well-formed odds and ends: CRLF, comments after text, a root-only key at a loop's length,
  // the name from the file when there is no "clip" line.
  const Clip ok = ParseClip("length 2\r\nloop # always\r\nkey 0\r\n  root 0 0 0\r\nkey 2\r\n  root 0 0 1\r\n",
                            "clips/Stroll.clip");
  EXPECT_EQ(ok.name, "Stroll");
  EXPECT_TRUE(ok.HasRootMotion());
}

}  // namespace
