// A character's body paths over a flat rig: sliders reshape the bones, the scalable bones keep
// children in place relative to a grown parent, and the leg offset reaches the thighs.
#include "body/modify/body_paths.h"
#include "body/bones/flat_rig.h"
#include "body/bones/scalable_bone_job_manager.h"
#include "support/engine_fixture.h"

namespace {

class BodyPaths : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& doll = W().CreateObject("Doll");
    // The order here gives the indices used by At: 0 hips, 1 and 2 the left leg, 3 and 4 the
    // right.
    rig = BuildFlatRig(doll, {{"Hips", "", {0, 1, 0}},
                              {"UpperLeg_L", "Hips", {0.1f, 0.9f, 0}},
                              {"LowerLeg_L", "UpperLeg_L", {0.1f, 0.5f, 0}},
                              {"UpperLeg_R", "Hips", {-0.1f, 0.9f, 0}},
                              {"LowerLeg_R", "UpperLeg_R", {-0.1f, 0.5f, 0}}});
    paths = CreateBodyPaths(doll, {{"Thigh", {"UpperLeg_L", "UpperLeg_R"}}, {"Hip", {"Hips"}}});
    references = &doll.AddComponent<GenderModifyPathReferences>();
    // The three axes differ, so a mixed-up axis would show in the results.
    ranges.parts["Thigh"] = {{0.72f, 0.65f, 0.8f}, glm::vec3(1), {1.7f, 1.9f, 1.4f}};
    ranges.parts["Hip"] = {glm::vec3(0.72f), glm::vec3(1), glm::vec3(1.7f)};
    // The tables must be filled before SetUpModifyPath builds the lookup that the tests read.
    FillRigTables(*references, paths, *rig.root, ranges);
    references->SetUpModifyPath();
    Frames(2);
  }
  glm::vec3 At(int i) const {
    return rig.bones[static_cast<std::size_t>(i)]->GetTransform().Position();
  }

  FlatRig rig;
  std::vector<BodyPath> paths;
  GenderModifyPathReferences* references = nullptr;
  BodyRigRanges ranges;
};

TEST_F(BodyPaths, EachSideHasItsPathAndTheFirstPathOfAPartDrivesItsBone) {
  ASSERT_EQ(paths.size(), 3u);  // Hip, Thigh_L, Thigh_R
  const auto thighs = references->ModifyPathTypes().GetValueByKey(ModifyPathType::Thigh);
  ASSERT_EQ(thighs.size(), 2u);
  EXPECT_EQ(thighs[0]->Owner().Name(), "Thigh_L");
  ASSERT_EQ(thighs[0]->objs.size(), 1u);
  EXPECT_EQ(thighs[0]->objs[0]->Name(), "UpperLeg_L");
  EXPECT_EQ(thighs[0]->maxValue, glm::vec3(1.7f, 1.9f, 1.4f));
  // A part name that is not known is refused with an exception, not skipped.
  EXPECT_THROW(CreateBodyPaths(*rig.root, {{"Tail", {"x"}}}), std::invalid_argument);
}

TEST_F(BodyPaths, LongThighsPushTheCalvesDownWithoutGrowingThem) {
  const float before = glm::distance(At(1), At(2));
  for (const auto& path : references->ModifyPathTypes().GetValueByKey(ModifyPathType::Thigh))
    path->OnValueChange(1.f);
  Frames(1);
  // The leg runs along y, so the y maximum counts: 0.4 between the joints becomes 1.9 * 0.4 =
  // 0.76.
  EXPECT_NEAR(glm::distance(At(1), At(2)), 1.9f * before, 1e-4f);
  EXPECT_NEAR(glm::length(rig.bones[2]->GetTransform().LossyScale() - glm::vec3(1)), 0.f, 1e-5f);

  auto& offset = rig.root->Parent()->AddComponent<ModifyOffset>();
  ApplyLegOffset(offset, ranges);
  // Set after ApplyLegOffset so that the test's own numbers are the ones in force.
  offset._offset = 0.05f;
  offset._axis = 0;
  offset._lerpSpeed = 10;
  // Comes before GetInfo, which finds the bones through the bound paths.
  BindLegPaths(offset, paths);
  offset.GetInfo(*references);
  // Taken after the thighs have grown, so the differences below hold the offset alone.
  const glm::vec3 left = At(1), right = At(3);
  offset.OnValueChange(1.f);
  // Leaves the smoothing time to settle within the tolerance.
  Seconds(0.5);
  EXPECT_NEAR(At(1).x - left.x, 0.05f, 1e-4f) << "left thigh out along +x";
  EXPECT_NEAR(At(3).x - right.x, -0.05f, 1e-4f) << "right thigh out along -x";
}

}  // namespace
