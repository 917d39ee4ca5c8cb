// Animators in the engine's frame: advanced after OnFrame and before OnLateFrame by the scaled
// frame time times their speed, only while enabled; and a pose shown at a given time for tools.
#include <string>

#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

// Hips turns from 0 to 90 degrees about y over one second, and holds.
constexpr std::string_view kQuarterTurn = "clip Turn\nlength 1\nkey 0\n  Hips turn 0 0 0\nkey 1\n  Hips turn 0 90 0\n";

float YawOf(SceneObject& rig) {
  return AnimTest::Degrees(AnimTest::Bone(rig, "Hips").GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

struct Probe : Component {
  Ref<SceneObject> rig;
  float onFrame = -1, onLate = -1;
  void OnFrame() override {
    if (rig) onFrame = YawOf(*rig);
  }
  void OnLateFrame() override {
    if (rig) onLate = YawOf(*rig);
  }
};

TEST_F(AnimTest, AnimatorsRunBetweenFrameAndLateFrameAtTheirSpeedWhileEnabled) {
  SceneObject& rig = NestedRig(*TestSkeleton());
  Animator& a = AnimatorOn(rig, OneClipGraph(ClipOf(kQuarterTurn)));
  auto& probe = CreateObject("Probe").AddComponent<Probe>();
  probe.rig = &rig;
  const float perFrame = 90 * static_cast<float>(kFrame);
  Frames(1);
  EXPECT_NEAR(probe.onFrame, 0, 0.01f);           // not yet advanced when OnFrame runs
  EXPECT_NEAR(probe.onLate, perFrame, 0.05f);     // advanced by the late frame
  Frames(1);
  EXPECT_NEAR(probe.onFrame, perFrame, 0.05f);
  a.speed = 2;
  Frames(1);
  EXPECT_NEAR(probe.onLate, 4 * perFrame, 0.05f);
  a.SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(probe.onLate, 4 * perFrame, 0.05f);
  a.SetEnabled(true);
  E().GetClock().SetTimeScale(0.5f);
  Frames(1);
  EXPECT_NEAR(probe.onLate, 5 * perFrame, 0.05f);  // scaled time: half a frame, at speed 2
  Destroy(a.Owner());
  Frames(2);  // gone at the frame's end, and never advanced again
  EXPECT_FALSE(probe.rig);
}

TEST_F(AnimTest, AListenerMayDisableAndEnableAnimatorsDuringTheUpdate) {
  const auto graph = OneClipGraph(ClipOf("clip Beat\nlength 0.1\nloop\nkey 0\n  Hips turn 0 5 0\nevent 0 Beat\n"));
  std::vector<Animator*> all;
  std::vector<int> beats(4, 0);
  for (int i = 0; i < 4; ++i) {
    Animator& a = AnimatorOn(NestedRig(*TestSkeleton(), "Rig" + std::to_string(i)), graph);
    a.onEvent.Add([&beats, i](const AnimatorEvent&) { ++beats[static_cast<std::size_t>(i)]; });
    all.push_back(&a);
  }
  all[3]->SetEnabled(false);
  // The first to beat turns the others about: the second off, the last on.
  all[0]->onEvent.Add([&all](const AnimatorEvent&) {
    all[1]->SetEnabled(false);
    all[3]->SetEnabled(true);
  });
  Frames(61);  // a second: ten beats
  EXPECT_NEAR(beats[0], 11, 1);
  EXPECT_LE(beats[1], 1);
  EXPECT_NEAR(beats[2], 11, 1);
  EXPECT_NEAR(beats[3], 11, 1);
}

TEST_F(AnimTest, ShowClipWritesAPoseAtAGivenTimeWithoutPlaying) {
  const auto clip = ClipOf("clip Turn\nlength 1\nkey 0\n  Hips turn 0 0 0\nkey 1\n  Hips turn 0 90 0\nevent 0.2 Tick\n");
  SceneObject& shown = FlatRig(*TestSkeleton(), "Shown");
  Animator& a = AnimatorOn(shown, OneClipGraph(clip));
  int heard = 0;
  a.onEvent.Add([&heard](const AnimatorEvent&) { ++heard; });
  a.ShowClip(*clip, 0.5f);
  EXPECT_NEAR(YawOf(shown), 45, 0.05f);
  a.ShowClip(*clip, 0.25f);
  EXPECT_NEAR(YawOf(shown), 22.5f, 0.05f);
  EXPECT_EQ(a.CurrentTime(), 0);
  EXPECT_EQ(heard, 0);
}

}  // namespace
