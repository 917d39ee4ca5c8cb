// Blend trees: leaf weights at and between thresholds, nested trees, the blended pose, and
// leaves of different lengths playing in step.
#include <array>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

std::shared_ptr<const Clip> Yaw(const char* name, float degrees, float length = 1) {
  return AnimTest::ClipOf(fmt::format("clip {}\nlength {}\nloop\nkey 0\n  Hips turn 0 {} 0\n", name, length, degrees));
}

constexpr const char* kTree = R"({
  "parameters": {"fX": 0, "fY": 0},
  "states": [{"name": "Tree", "blend": {"by": "fX", "children": [
    {"at": 0, "clip": "A"},
    {"at": 1, "clip": "B"},
    {"at": 3, "blend": {"by": "fY", "children": [{"at": 0, "clip": "C"}, {"at": 1, "clip": "D"}]}}]}}]})";

TEST(AnimBlendTree, WeightsAtAndBetweenThresholds) {
  const auto graph = AnimTest::GraphOf(kTree, {Yaw("A", 0), Yaw("B", 0), Yaw("C", 0), Yaw("D", 0)});
  const AnimState& tree = graph->states[0];
  ASSERT_EQ(tree.leafCount, 4);
  struct Case {
    float x, y;
    std::array<float, 4> weights;  // A, B, C, D
  };
  const Case cases[] = {
      {-1, 0, {1, 0, 0, 0}},          // below the first threshold
      {0, 0, {1, 0, 0, 0}},           // on it
      {0.25f, 0, {0.75f, 0.25f, 0, 0}},
      {1, 0, {0, 1, 0, 0}},           // on an inner threshold
      {2, 0.25f, {0, 0.5f, 0.375f, 0.125f}},  // half into the nested tree, itself a quarter along
      {3, 1, {0, 0, 0, 1}},
      {7, 0.5f, {0, 0, 0.5f, 0.5f}},  // past the last
  };
  for (const Case& c : cases) {
    std::array<float, 2> params{c.x, c.y};
    std::array<float, 4> out{};
    StateLeafWeights(*graph, tree, params, out);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.weights[i], 1e-6f) << "fX " << c.x << " fY " << c.y << " leaf " << i;
  }
}

TEST_F(AnimTest, ABlendTreePosesBetweenItsClipsAndPlaysThemInStep) {
  const auto graph = GraphOf(R"({"parameters": {"fX": 0}, "states": [{"name": "Tree", "blend": {"by": "fX",
      "children": [{"at": 0, "clip": "Left"}, {"at": 1, "clip": "Right"}]}}]})",
                             {Yaw("Left", 20, 1), Yaw("Right", -20, 2)});
  SceneObject& rig = NestedRig(*TestSkeleton());
  Animator& a = AnimatorOn(rig, graph);
  const Transform& hips = Bone(rig, "Hips").GetTransform();
  a.SetFloat("fX", 0.5f);
  a.Advance(0.75f);  // the state's length is the mean, 1.5 s: half a pass
  EXPECT_LT(Degrees(hips.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
  EXPECT_NEAR(a.CurrentTime(), 0.5, 1e-6);
  a.SetFloat("fX", 0.25f);
  a.Advance(0.f);
  EXPECT_NEAR(Degrees(hips.LocalRotation(), QuatFromEuler({0, 10, 0})), 0, 0.2f);  // nlerp, nearly linear here
  a.SetFloat("fX", 1.f);
  a.Advance(0.f);
  EXPECT_LT(Degrees(hips.LocalRotation(), QuatFromEuler({0, -20, 0})), 0.01f);
}

}  // namespace
