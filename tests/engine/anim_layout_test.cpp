// Writing a pose to a nested rig (local placements) and to a flat one (every bone under one
// "root", at its model-space placement) gives the same world pose; bone scales are left alone.
#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

constexpr std::string_view kReach = R"(clip Reach
length 1
key 0
  Hips        move 0.1 -0.05 0.02   turn 5 30 -10
  Spine       turn 20 0 5
  UpperLeg_L  turn -40 10 0          move 0 0.02 0
  LowerLeg_L  turn 60 0 0
key 1
  Hips        turn -5 -30 10
  Head        turn 0 45 0
)";

TEST_F(AnimTest, FlatAndNestedRigsReachTheSameWorldPose) {
  const auto skeleton = TestSkeleton();
  const auto graph = OneClipGraph(ClipOf(kReach));
  SceneObject& nested = NestedRig(*skeleton, "Nested");
  SceneObject& flat = FlatRig(*skeleton, "Flat");
  Animator& n = AnimatorOn(nested, graph);
  Animator& f = AnimatorOn(flat, graph);
  // A scaled flat bone keeps its scale; its siblings do not inherit it.
  Bone(flat, "Spine").GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
  for (float step : {0.f, 0.3f, 0.4f}) {
    n.Advance(step);
    f.Advance(step);
    ASSERT_EQ(n.Targets().BoundCount(), skeleton->Size());
    ASSERT_EQ(f.Targets().BoundCount(), skeleton->Size());
    EXPECT_FALSE(n.Targets().NeedsModel());
    EXPECT_TRUE(f.Targets().NeedsModel());
    for (std::size_t j = 0; j < skeleton->Size(); ++j) {
      const Transform& a = Bone(nested, skeleton->Name(j)).GetTransform();
      const Transform& b = Bone(flat, skeleton->Name(j)).GetTransform();
      const glm::vec3 d = a.Position() - b.Position();
      EXPECT_LT(glm::length(d), 1e-5f) << skeleton->Name(j) << " at " << n.CurrentTime();
      EXPECT_LT(Degrees(a.Rotation(), b.Rotation()), 0.01f) << skeleton->Name(j);
    }
    // Posed, not at rest.
    EXPECT_GT(Degrees(Bone(nested, "LowerLeg_L").GetTransform().Rotation(), glm::quat(1, 0, 0, 0)), 5.f);
  }
  EXPECT_EQ(Bone(flat, "Spine").GetTransform().LocalScale(), glm::vec3(1.5f));
}

}  // namespace
