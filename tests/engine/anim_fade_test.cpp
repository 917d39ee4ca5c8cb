// Transitions: a cross-fade's weights over its duration, a fade that interrupts another without a
// jump, triggers used up, exit times, float conditions, and direct plays.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

std::shared_ptr<const Clip> Turning(const char* name, float degrees, bool loop = true) {
  return AnimTest::ClipOf(fmt::format("clip {}\nlength 1\n{}key 0\n  Hips turn 0 {} 0\n", name, loop ? "loop\n" : "", degrees));
}

class AnimFade : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    rig_ = &NestedRig(*TestSkeleton());
  }
  float Yaw() const { return Degrees(Bone(*rig_, "Hips").GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0)); }
  SceneObject* rig_ = nullptr;
};

constexpr const char* kTwoStates = R"({
  "parameters": {"bGo": false},
  "states": [{"name": "Still", "clip": "Still"}, {"name": "Turned", "clip": "Turned"}],
  "transitions": [
    {"from": "*", "to": "Turned", "when": ["bGo"], "fade": 0.5},
    {"from": "*", "to": "Still", "when": ["!bGo"], "fade": 0.5}]})";

TEST_F(AnimFade, ACrossFadeBlendsLinearlyOverItsDuration) {
  Animator& a = AnimatorOn(*rig_, GraphOf(kTwoStates, {Turning("Still", 0), Turning("Turned", 40)}));
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Still");
  a.SetBool("bGo", true);
  float last = Yaw();
  for (int frame = 1; frame <= 5; ++frame) {
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentState(), "Turned");
    EXPECT_NEAR(a.StateWeight("Turned"), 0.2f * frame, 1e-5f);
    EXPECT_NEAR(a.StateWeight("Still"), 1 - 0.2f * frame, 1e-5f);
    EXPECT_GT(Yaw(), last + 4) << frame;  // each frame a fifth of the way further
    last = Yaw();
  }
  EXPECT_NEAR(Yaw(), 40, 0.01f);
}

TEST_F(AnimFade, AFadeThatInterruptsAnotherStartsFromWhereItWas) {
  Animator& a = AnimatorOn(*rig_, GraphOf(kTwoStates, {Turning("Still", 0), Turning("Turned", 40)}));
  a.Advance(0.1f);
  a.SetBool("bGo", true);
  a.Advance(0.1f);
  a.Advance(0.1f);  // 40% into Turned
  const float before = Yaw();
  a.SetBool("bGo", false);
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Still");
  EXPECT_NEAR(a.StateWeight("Turned"), 0.4f * 0.8f, 1e-5f);  // what it had, less what Still took
  EXPECT_LT(Yaw(), before);
  EXPECT_GT(Yaw(), before - 5);  // one frame's step back, not a jump to either end
  for (int i = 0; i < 4; ++i) a.Advance(0.1f);
  EXPECT_LT(Yaw(), 0.01f);
  EXPECT_FLOAT_EQ(a.StateWeight("Still"), 1);
}

TEST_F(AnimFade, TriggersAreUsedUpExitTimesWaitAndFloatsCompare) {
  Animator& a = AnimatorOn(*rig_, GraphOf(R"({
    "parameters": {"tWave": "trigger", "fSpeed": 0},
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Wave", "clip": "Wave"}, {"name": "Run", "clip": "Run"}],
    "transitions": [
      {"from": "Idle", "to": "Wave", "when": ["tWave"]},
      {"from": "Wave", "to": "Idle", "exitTime": 1},
      {"from": "*", "to": "Run", "when": ["fSpeed > 0.5"], "fade": 0.2},
      {"from": "Run", "to": "Idle", "when": ["fSpeed < 0.5"]}]})",
                                          {Turning("Idle", 0), Turning("Wave", 30, false), Turning("Run", -30)}));
  a.SetTrigger("tWave");
  EXPECT_TRUE(a.GetBool("tWave"));
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Wave");
  EXPECT_FALSE(a.GetBool("tWave"));  // used up by the transition
  a.SetTrigger("tWave");             // no transition from Wave uses it: it stays set
  for (int i = 0; i < 8; ++i) a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Wave");  // 0.9 of a pass played
  a.Advance(0.15f);
  EXPECT_EQ(a.CurrentState(), "Wave");  // the exit time is met only now, after this frame
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Idle");
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Wave");  // the trigger left set fires at once
  a.SetFloat("fSpeed", 0.5f);
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Wave");  // 0.5 is not above 0.5
  a.SetFloat("fSpeed", 0.6f);
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Run");
  a.Play("Idle", 0);
  EXPECT_EQ(a.CurrentState(), "Idle");
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentState(), "Run");  // fSpeed still says run
}

}  // namespace
