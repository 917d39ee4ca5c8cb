// One override set shared by several animators: the pose swap of the catwalk, where two pose
// states reach any number of poses by swapping clips under them and blending between them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

std::shared_ptr<const Clip> SpineTurn(const char* name, glm::vec3 turn) {
  return AnimTest::ClipOf(fmt::format("clip {}\nlength 1\nloop\nkey 0\n  Spine turn {} {} {}\n", name, turn.x, turn.y, turn.z));
}

constexpr const char* kGraph = R"({
  "parameters": {"bPose": false, "fPose": 0},
  "states": [
    {"name": "Idle", "clip": "Doll_Idle"},
    {"name": "Pose", "blend": {"by": "fPose", "children": [
      {"at": 0, "clip": "Doll_pose1_converted"}, {"at": 1, "clip": "Doll_pose2_converted"}]}}],
  "transitions": [
    {"from": "*", "to": "Pose", "when": ["bPose"]},
    {"from": "*", "to": "Idle", "when": ["!bPose"]}]})";

bool Has(const std::shared_ptr<const Clip>& clip, std::string_view part) {
  return clip->name.find(part) != std::string::npos;
}

// The swap's first half: the second pose state gets the pose, and (unless `idle` is null) the
// first gets the idle variant to blend from.
void SwapIn(ClipOverrides& set, const std::shared_ptr<const Clip>& pose, const std::shared_ptr<const Clip>& idle) {
  std::vector<ClipOverrides::Pair> pairs;
  set.GetOverrides(pairs);
  for (auto& [source, replacement] : pairs) {
    if (Has(source, "pose2_converted")) {
      replacement = pose;
      if (!idle) break;
    }
    if (idle && Has(source, "pose1_converted")) replacement = idle;
  }
  set.ApplyOverrides(pairs);
}

// The swap's second half, once the blend is done: the first pose state holds the pose too.
void Settle(ClipOverrides& set, const std::shared_ptr<const Clip>& pose) {
  std::vector<ClipOverrides::Pair> pairs;
  set.GetOverrides(pairs);
  for (auto& [source, replacement] : pairs)
    if (Has(source, "pose1_converted")) {
      replacement = pose;
      break;
    }
  set.ApplyOverrides(pairs);
}

TEST_F(AnimTest, ASharedOverrideSetSwapsPosesUnderTwoStatesForEveryAnimatorGivenIt) {
  const auto rest = glm::vec3(0);
  const auto graph = GraphOf(kGraph, {SpineTurn("Doll_Idle", rest), SpineTurn("Doll_pose1_converted", rest),
                                      SpineTurn("Doll_pose2_converted", rest)});
  const auto idleVariant = SpineTurn("Idle_Hands", {0, 20, 0});
  const auto poseA = SpineTurn("Pose_A", {30, 0, 0});
  const auto poseB = SpineTurn("Pose_B", {0, 0, 30});

  const ClipOverrides base(graph);
  const std::shared_ptr<ClipOverrides> shared = ClipOverrides::MakeFrom(base);
  std::vector<Animator*> posing;
  for (const char* name : {"Player", "Bot"}) {
    Animator& a = AnimatorOn(NestedRig(*TestSkeleton(), name), graph);
    a.SetController(shared);
    a.SetBool("bPose", true);
    a.Advance(0.05f);
    posing.push_back(&a);
  }
  Animator& plain = AnimatorOn(NestedRig(*TestSkeleton(), "Plain"), graph);  // the graph's own clips
  plain.SetBool("bPose", true);
  const auto spine = [&](Animator& a) { return Bone(a.Owner(), "Spine").GetTransform().LocalRotation(); };
  const auto frame = [&](float fPose) {
    for (Animator* a : posing) a->SetFloat("fPose", fPose), a->Advance(0.05f);
    plain.SetFloat("fPose", fPose);
    plain.Advance(0.05f);
  };

  // First pose after walking: blend from the idle variant into pose A.
  SwapIn(*shared, poseA, idleVariant);
  frame(0);
  EXPECT_EQ(posing[0]->CurrentState(), "Pose");
  EXPECT_LT(Degrees(spine(*posing[0]), QuatFromEuler({0, 20, 0})), 0.01f);
  float t = 0, last = Degrees(spine(*posing[0]), QuatFromEuler({30, 0, 0}));
  for (t += 0.05f * 3; t < 1; t += 0.05f * 3) {
    frame(t);
    const float toA = Degrees(spine(*posing[0]), QuatFromEuler({30, 0, 0}));
    EXPECT_LT(toA, last) << "fPose " << t;
    last = toA;
  }
  Settle(*shared, poseA);
  frame(0);
  for (Animator* a : posing) EXPECT_LT(Degrees(spine(*a), QuatFromEuler({30, 0, 0})), 0.01f);

  // The next pose blends from the last one: no idle variant this time.
  SwapIn(*shared, poseB, nullptr);
  frame(0);
  EXPECT_LT(Degrees(spine(*posing[1]), QuatFromEuler({30, 0, 0})), 0.01f);
  frame(0.5f);
  EXPECT_NEAR(Degrees(spine(*posing[1]), QuatFromEuler({30, 0, 0})), Degrees(spine(*posing[1]), QuatFromEuler({0, 0, 30})), 0.01f);
  Settle(*shared, poseB);
  frame(0);
  for (Animator* a : posing) EXPECT_LT(Degrees(spine(*a), QuatFromEuler({0, 0, 30})), 0.01f);

  // The set over the graph kept its own clips, and so did the animator that was not given it.
  std::vector<ClipOverrides::Pair> pairs;
  base.GetOverrides(pairs);
  ASSERT_EQ(pairs.size(), 3u);
  for (const auto& [source, replacement] : pairs) EXPECT_EQ(replacement, nullptr) << source->name;
  EXPECT_EQ(plain.CurrentState(), "Pose");
  EXPECT_LT(Degrees(spine(plain), glm::quat(1, 0, 0, 0)), 0.01f);
}

}  // namespace
