// The doll's baked clips and graphs on the baked rigs' skeletons, measured on the mannequin
// (anim_doll_fixture.h): the graphs load with every clip they name and the reactions return to
// idle; no clip puts a foot through the floor or leaves the doll floating, none skates a foot,
// none takes a limb through the body, and the sitting doll sits on its stool.
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim_doll_fixture.h"
#include "engine/animation/skeletal/graph/anim_graph.h"

using namespace engine;

namespace {

constexpr float kFloorSlack = 0.01f;
// The clips that leave the floor on purpose: the jumps.
const char* const kJumps[] = {"Doll_Win_1", "Male_Happy"};

bool Starts(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

TEST_F(DollClipTest, EveryGraphLoadsWithItsClipsAndTheReactionsReturnToIdle) {
  const auto male = Load<AnimGraph>("clips/Male.graph");
  ASSERT_NE(male, nullptr);
  for (const char* s : {"Male_Idle", "Male_Cry", "Male_Happy", "Male_Hug"}) EXPECT_GE(male->FindState(s), 0) << s;
  for (int pose = 1; pose <= 18; ++pose) EXPECT_NE(Load<Clip>(fmt::format("clips/Doll_Pose{:02}", pose)), nullptr);
  const auto graph = Load<AnimGraph>("clips/Doll.graph");
  ASSERT_NE(graph, nullptr);
  const int tree = graph->FindState("ModifyPathTree");
  ASSERT_GE(tree, 0);
  const AnimState& modify = graph->states[static_cast<std::size_t>(tree)];
  ASSERT_EQ(modify.leafCount, 6);
  Animator& animator = *Female().animator;
  animator.SetController(graph);
  for (int path = 0; path <= 5; ++path) {
    SCOPED_TRACE(fmt::format("fPath {}", path));
    const Clip& clip = *graph->clips[static_cast<std::size_t>(graph->leaves[static_cast<std::size_t>(modify.firstLeaf + path)])];
    EXPECT_EQ(clip.name, fmt::format("Doll_Modify_{}", path));
    EXPECT_FALSE(clip.loop) << "a reaction plays once";
    animator.SetFloat("fPath", static_cast<float>(path));
    animator.Play("ModifyPathTree", 0.1f);
    for (float t = 0; t < clip.length - 0.05f; t += 0.05f) animator.Advance(0.05f);
    EXPECT_EQ(animator.CurrentState(), "ModifyPathTree") << "cut short";
    for (int i = 0; i < 4; ++i) animator.Advance(0.05f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
  }
  // Walking away cuts a reaction short.
  animator.Play("ModifyPathTree");
  animator.SetBool("bMove", true);
  animator.Advance(0.05f);
  EXPECT_EQ(animator.CurrentState(), "Move");
}

TEST_F(DollClipTest, NoClipPutsAFootThroughTheFloorOrLeavesTheDollFloating) {
  const std::vector<std::string> names = doll::ClipNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto clip = Load<Clip>("clips/" + name);
    ASSERT_NE(clip, nullptr) << name;
    const Rig& rig = RigFor(name);
    const bool jumps = std::find(std::begin(kJumps), std::end(kJumps), name) != std::end(kJumps);
    float lowest = 1, highestStand = -1;
    for (float t = 0; t <= clip->length; t += 1.f / 60) {
      rig.animator->ShowClip(*clip, t);
      const float low = std::min(rig.SoleOf("Foot_L").Lowest(), rig.SoleOf("Foot_R").Lowest());
      lowest = std::min(lowest, low);
      highestStand = std::max(highestStand, low);  // the lower foot's height, at its highest
    }
    EXPECT_GE(lowest, -kFloorSlack) << name << ": a foot goes through the floor";
    if (!jumps) {
      EXPECT_LE(highestStand, kFloorSlack) << name << ": both feet leave the floor";
    }
  }
}

// Out of the walks, a foot on the floor stays where it was put down: it may turn on its toes
// or lift its heel, but it never skates.
TEST_F(DollClipTest, AFootOnTheFloorStaysPut) {
  constexpr float kOnFloor = 0.003f, kDrift = 0.01f;
  for (const std::string& name : doll::ClipNames()) {
    if (Starts(name, "Doll_Walk") || Starts(name, "Doll_SmallStep")) continue;
    const auto clip = Load<Clip>("clips/" + name);
    ASSERT_NE(clip, nullptr) << name;
    const Rig& rig = RigFor(name);
    float worst = 0;
    for (const char* foot : {"Foot_L", "Foot_R"}) {
      bool down = false;
      glm::vec3 put(0);  // where the foot came down, while it stays down
      // A loop twice over, so that a foot down across the loop's end is followed through.
      const float span = clip->loop ? 2 * clip->length : clip->length;
      for (float t = 0; t <= span; t += 1.f / 60) {
        rig.animator->ShowClip(*clip, clip->loop ? std::fmod(t, clip->length) : t);
        const doll::Sole sole = rig.SoleOf(foot);
        if (sole.Lowest() > kOnFloor) {
          down = false;
          continue;
        }
        const glm::vec3 at = sole.heel.y - doll::Sole::kHeel < sole.toe.y - doll::Sole::kToe ? sole.heel : sole.toe;
        if (!down) down = true, put = at;
        worst = std::max(worst, glm::length(glm::vec2(at.x - put.x, at.z - put.z)));
      }
    }
    EXPECT_LE(worst, kDrift) << name << ": a foot skates on the floor";
  }
}

// Sitting, the doll's seat (the underside of the hips and thighs) stays on the stool's top,
// whose height the sitting clip gives.
TEST_F(DollClipTest, TheSittingDollStaysOnItsSeat) {
  constexpr float kSeat = 0.44f;  // as the clip says
  const auto clip = Load<Clip>("clips/Doll_Sit");
  ASSERT_NE(clip, nullptr);
  const Rig& rig = Female();
  float low = 1, high = 0;
  for (float t = 0; t < clip->length; t += 1.f / 30) {
    rig.animator->ShowClip(*clip, t);
    float seat = 1;
    for (const doll::Shape& s : doll::AllShapes())
      if (s.bone == "Hips" || Starts(s.bone, "UpperLeg"))
        seat = std::min(seat, doll::Lowest(s, doll::RestJoint(*rig.skeleton, s.bone), rig.Bone(s.bone)));
    low = std::min(low, seat), high = std::max(high, seat);
  }
  EXPECT_NEAR(low, kSeat, 0.015f);
  EXPECT_NEAR(high, kSeat, 0.015f);
}

// The centre line of an arm (the upper arm's outer half on) stays out of the head, the body and
// the legs; that of a shin or foot out of the other leg. Touching is fine: a hand on the hip has
// its surface on the hip's, its centre line outside.
TEST_F(DollClipTest, NoLimbGoesThroughTheBody) {
  const std::vector<doll::Shape> shapes = doll::AllShapes();
  const auto side = [](const std::string& bone) { return bone.back(); };
  const auto isArm = [](const std::string& b) { return Starts(b, "UpperArm") || Starts(b, "LowerArm") || Starts(b, "Hand"); };
  const auto isShin = [](const std::string& b) { return Starts(b, "LowerLeg") || Starts(b, "Foot"); };
  const auto isLeg = [&](const std::string& b) { return Starts(b, "UpperLeg") || isShin(b); };
  for (const std::string& name : doll::ClipNames()) {
    const auto clip = Load<Clip>("clips/" + name);
    ASSERT_NE(clip, nullptr) << name;
    const Rig& rig = RigFor(name);
    std::vector<glm::vec3> joints;
    for (const doll::Shape& s : shapes) joints.push_back(doll::RestJoint(*rig.skeleton, s.bone));
    std::string fault;
    for (float t = 0; t <= clip->length && fault.empty(); t += 1.f / 30) {
      rig.animator->ShowClip(*clip, t);
      for (std::size_t l = 0; l < shapes.size() && fault.empty(); ++l) {
        const std::string& limb = shapes[l].bone;
        if (!isArm(limb) && !isShin(limb)) continue;
        std::vector<glm::vec3> line = doll::CentreLine(shapes[l], joints[l], rig.Bone(limb));
        if (Starts(limb, "UpperArm")) line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(line.size() / 2));
        for (std::size_t o = 0; o < shapes.size() && fault.empty(); ++o) {
          const std::string& body = shapes[o].bone;
          const bool against = isArm(limb) ? !isArm(body) && !Starts(body, "Shoulder") : isLeg(body) && side(body) != side(limb);
          if (!against) continue;
          for (const glm::vec3& p : line)
            if (doll::Contains(shapes[o], joints[o], rig.Bone(body), p)) {
              fault = fmt::format("at {:.2f} s {} goes through {}", t, limb, body);
              break;
            }
        }
      }
    }
    EXPECT_EQ(fault, "") << name;
  }
}

}  // namespace
