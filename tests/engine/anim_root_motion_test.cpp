// Root motion: with it on the figure walks by the clip's root channel, in its own facing and
// across loop wraps; with it off the clip plays in place.
#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

constexpr std::string_view kStroll = R"(clip Stroll
length 1
loop
key 0
  root 0 0 0
  Hips move 0 0.03 0
key 0.5
  Hips move 0 -0.03 0
key 1
  root 0 0 1.2
)";

TEST_F(AnimTest, RootMotionOnMovesTheFigureAlongItsFacingAndOffKeepsItInPlace) {
  const auto graph = OneClipGraph(ClipOf(kStroll));
  SceneObject& walker = NestedRig(*TestSkeleton(), "Walker");
  SceneObject& stayer = NestedRig(*TestSkeleton(), "Stayer");
  for (SceneObject* o : {&walker, &stayer}) {
    o->GetTransform().SetLocalPosition({5, 0, 0});
    o->GetTransform().SetLocalEulerAngles({0, 90, 0});  // facing +x
  }
  Animator& walks = AnimatorOn(walker, graph);
  Animator& stays = AnimatorOn(stayer, graph);
  walks.applyRootMotion = true;
  for (int i = 0; i < 7; ++i) walks.Advance(0.3f), stays.Advance(0.3f);  // 2.1 s: two wraps
  const glm::vec3 walked = walker.GetTransform().Position();
  EXPECT_NEAR(walked.x, 5 + 2.1f * 1.2f, 1e-3f);
  EXPECT_NEAR(walked.z, 0, 1e-4f);
  EXPECT_NEAR(walks.LastRootMotion().z, 0.3f * 1.2f, 1e-4f);
  // In place: the figure has not moved, yet its own channels played.
  EXPECT_EQ(stayer.GetTransform().Position(), glm::vec3(5, 0, 0));
  EXPECT_NEAR(stays.LastRootMotion().z, 0.3f * 1.2f, 1e-4f);  // there, but not applied
  EXPECT_NE(Bone(stayer, "Hips").GetTransform().LocalPosition().y, 1.f);
  EXPECT_NEAR(Bone(stayer, "Hips").GetTransform().LocalPosition().z, 0, 1e-6f);
}

}  // namespace
