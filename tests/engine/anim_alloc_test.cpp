// A warm frame of animators, driven by the engine, allocates nothing: blend trees, cross-fades
// begun and interrupted, events, root motion, nested and flat rigs, a shared override set.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "anim_fixture.h"

using namespace engine;

namespace {

// The second turn has its minus sign in the text, so yaw must not be negative. The last key moves
// only the root, one unit along z per pass, which gives root motion something to carry.
std::shared_ptr<const Clip> Walk(const char* name, float yaw) {
  return AnimTest::ClipOf(fmt::format(R"(clip {}
length 1
loop
key 0
  root 0 0 0
  Hips move 0 0.02 0  turn 0 {} 0
  UpperLeg_L turn -20 0 0
  UpperLeg_R turn 20 0 0
key 0.5
  Hips move 0 -0.02 0  turn 0 -{} 0
  UpperLeg_L turn 20 0 0
  UpperLeg_R turn -20 0 0
key 1
  root 0 0 1
event 0.25 FootDown
event 0.75 FootDown
)",
                                      name, yaw, yaw));
}

TEST_F(AnimTest, AWarmFrameOfAnimatorsAllocatesNothing) {
  const auto graph = GraphOf(R"({
    "parameters": {"bMove": false, "fStep": 0.5},
    "states": [
      {"name": "Idle", "clip": "Idle"},
      {"name": "Move", "blend": {"by": "fStep", "children": [{"at": 0, "clip": "Small"}, {"at": 1, "clip": "Walk"}]}}],
    "transitions": [
      {"from": "*", "to": "Move", "when": ["bMove"], "fade": 0.3},
      {"from": "*", "to": "Idle", "when": ["!bMove"], "fade": 0.3}]})",
                             {Walk("Idle", 2), Walk("Small", 4), Walk("Walk", 8)});
  auto shared = std::make_shared<ClipOverrides>(graph);
  std::vector<ClipOverrides::Pair> pairs;
  shared->GetOverrides(pairs);
  pairs[0].second = Walk("IdleSwapped", 3);
  shared->ApplyOverrides(pairs);
  int steps = 0;
  std::vector<Animator*> animators;
  for (int i = 0; i < 8; ++i) {
    // Even animators get a nested rig and odd ones a flat rig. Numbers 0 and 4 share the override
    // set, and 0, 3 and 6 apply root motion.
    SceneObject& rig = i % 2 ? FlatRig(*TestSkeleton(), "Flat") : NestedRig(*TestSkeleton(), "Nested");
    Animator& a = AnimatorOn(rig, graph);
    if (i % 4 == 0) a.SetController(shared);
    a.applyRootMotion = i % 3 == 0;
    a.onEvent.Add([&steps](const AnimatorEvent&) { ++steps; });
    animators.push_back(&a);
  }
  // Staggers the switches: animator 0 changes at frames 0, 23 and 46, animator 1 at 18 and 41.
  const auto toggle = [&](int frame) {
    for (std::size_t i = 0; i < animators.size(); ++i)
      if ((frame + static_cast<int>(i) * 5) % 23 == 0) animators[i]->SetBool("bMove", !animators[i]->GetBool("bMove"));
  };
  for (int f = 0; f < 120; ++f) toggle(f), Frames(1);  // warm: every path taken once
  const int heardWarm = steps;
  alloc_counter::Start();
  // Counting frames from 0 again makes animator 0 switch only five frames after its last warm
  // switch, at 115.
  for (int f = 0; f < 240; ++f) toggle(f), Frames(1);
  EXPECT_EQ(alloc_counter::Stop(), 0);
  // Guards against an empty pass: events must have gone on firing while allocations were counted.
  EXPECT_GT(steps, heardWarm + 8);
  // Animator 0 applies root motion, so it must have left the origin.
  EXPECT_NE(animators[0]->Owner().GetTransform().Position(), glm::vec3(0));
}

}  // namespace
