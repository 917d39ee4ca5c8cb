// The legs' sideways offset: targets per leg, smoothing, and values that change nothing.
#include "body/modify/modify_offset.h"
#include "support/engine_fixture.h"

namespace {

class ModifyOffsetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& rig = W().CreateObject("Rig").AddComponent<GenderModifyPathReferences>();
    offset = &W().CreateObject("Offset").AddComponent<ModifyOffset>();
    offset->_offset = 0.04f;
    offset->_lerpSpeed = 4;
    offset->_axis = 0;
    // The order left thigh, left calf, right thigh, right calf is shared with bones and with the
    // expected values.
    engine::Ref<ModifyPath>* legs[] = {&offset->_leftThigh, &offset->_leftCalf,
                                       &offset->_rightThigh, &offset->_rightCalf};
    for (int i = 0; i < 4; ++i) {
      auto& path = W().CreateObject("Leg").AddComponent<ModifyPath>();
      *legs[i] = path;
      auto& bone = W().CreateObject("Bone");
      bones[i] = &bone.AddComponent<ScalableBone>();
      bones[i]->positionOffset = {0, 0, 0.5f};   // the other axes are left alone
      auto& plain = W().CreateObject("NoBone");  // a bone without the component: no entry
      rig._modifyPaths.Add(path, {bone, plain});
    }
    // Needs the four leg references and the rig's path table, so it comes last.
    offset->GetInfo(rig);
  }
  float X(int leg) const { return bones[leg]->positionOffset.x; }

  ModifyOffset* offset = nullptr;
  ScalableBone* bones[4] = {};  // left thigh, left calf, right thigh, right calf
};

TEST_F(ModifyOffsetTest, FullThighsPushEachLegToItsSignedOffsetOverTime) {
  // A bone without the component leaves an empty entry, so the list still has one entry per bone
  // of the path.
  ASSERT_EQ(offset->_leftThighBones.size(), 2u);
  EXPECT_FALSE(offset->_leftThighBones[1]) << "the bone without a scalable bone";
  offset->OnValueChange(1.f);
  EXPECT_FLOAT_EQ(offset->_targetOffset, 0.04f);
  EXPECT_EQ(X(0), 0.f) << "the first frame writes the start";
  Frames(3);
  EXPECT_GT(X(0), 0.f);
  EXPECT_LT(X(0), 0.04f);
  Seconds(0.5);
  // Thigh and calf of a leg get opposite signs, and the right leg mirrors the left.
  const float expected[] = {0.04f, -0.04f, -0.04f, 0.04f};
  for (int leg = 0; leg < 4; ++leg) EXPECT_FLOAT_EQ(X(leg), expected[leg]) << leg;
  EXPECT_EQ(bones[0]->positionOffset.z, 0.5f);

  offset->OnValueChange(0.3f);  // below the middle: nothing moves
  Seconds(0.5);
  EXPECT_FLOAT_EQ(X(0), 0.04f);
  // The middle itself counts, with a target of 0, so the legs return.
  offset->OnValueChange(0.5f);
  Seconds(0.5);
  for (int leg = 0; leg < 4; ++leg) EXPECT_FLOAT_EQ(X(leg), 0.f) << leg;

  offset->_direct = false;
  // Halfway from the middle to the end gives half the offset, 0.04 * 0.5 = 0.02, and clearing
  // _direct flips the signs.
  offset->OnValueChange(0.75f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(X(0), -0.02f);
  EXPECT_FLOAT_EQ(X(1), 0.02f);
}

TEST_F(ModifyOffsetTest, BoneDestroyedWhileSmoothingEndsItsRoutineQuietly) {
  offset->OnValueChange(1.f);
  // Removes the left thigh's bone in mid-motion. The check reads the right calf, which must still
  // arrive, because bones[0] may no longer be used.
  engine::Destroy(bones[0]->Owner());
  Seconds(0.5);
  EXPECT_FLOAT_EQ(X(3), 0.04f);
}

}  // namespace
