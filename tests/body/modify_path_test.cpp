// Slider values onto bones, rig switches, request deviations and the bots' draws.
#include "body/modify/modify_path.h"
#include "body/modify/gender_modify_path_references.h"
#include "body/modify_path_info.h"
#include "support/engine_fixture.h"

namespace {

// Builds a fresh path for each check; the expected numbers below come from the kMin, kNormal and
// kMax ranges, where slider 0 is the minimum, 0.5 the normal and 1 the maximum.
class ModifyPathTest : public EngineTest {
 protected:
  // The range is set before the bones are bound. The list may be empty, which gives a path that
  // has a range but nothing to move.
  ModifyPath& Path(std::initializer_list<engine::SceneObject*> bones,
                   ModifyType type = ModifyType::SCALE) {
    auto& p = W().CreateObject("Path").AddComponent<ModifyPath>();
    p.modifyType = type;
    p.SetDefaultScale(kMin, kNormal, kMax);
    std::vector<engine::Ref<engine::SceneObject>> refs(bones.begin(), bones.end());
    p.SetObjScale(refs);
    return p;
  }
  engine::SceneObject& Bone(const char* name = "Bone") { return W().CreateObject(name); }

  // y has no span above normal, z none below.
  const glm::vec3 kMin{0.5f, 0.8f, 1.f}, kNormal{1.f, 1.f, 1.f}, kMax{2.f, 1.f, 1.5f};
};

// An axis moves on a half of the slider only where its range has a span on that half. At 0.25, x
// is half-way from 0.5 to 1, so 0.75, and y is half-way from 0.8 to 1, so 0.9; z has minimum equal
// to normal and keeps the bone's own 3. At 0.5 all three axes take the normal value.
TEST_F(ModifyPathTest, ValueMapsOntoEachAxisWithASpanAndLeavesTheOthers) {
  struct Case {
    float value;
    glm::vec3 expected;  // the bone starts at scale (3, 3, 3)
  };
  const Case cases[] = {
      {0.f, {0.5f, 0.8f, 3.f}}, {0.25f, {0.75f, 0.9f, 3.f}}, {0.5f, {1.f, 1.f, 1.f}},
      {1.f, {2.f, 3.f, 1.5f}},  {0.75f, {1.5f, 3.f, 1.25f}},
  };
  // A new bone per case matters because an axis without a span keeps what it had; a shared bone
  // would carry one case's result into the next.
  for (const Case& c : cases) {
    auto& bone = Bone();
    ModifyPath& p = Path({&bone});
    // Set after Path() has bound the bone, so that 3 is what the slider call finds on the axes it
    // leaves alone.
    bone.GetTransform().SetLocalScale(glm::vec3(3));
    p.OnValueChange(c.value);
    const glm::vec3 s = bone.GetTransform().LocalScale();
    EXPECT_LT(glm::length(s - c.expected), 1e-6f)
        << c.value << ": " << s.x << " " << s.y << " " << s.z;
    // The stored scale is the full vector read back from the bone, with the untouched axes
    // included: (0.75, 0.9, 3) at 0.25, not the range's own z.
    EXPECT_EQ(p.currentScaleValue, s);
    EXPECT_EQ(p.currentSliderValue, c.value);
  }
}

TEST_F(ModifyPathTest, PositionPathAtNormalSetsPositionOnly) {
  auto& bone = Bone();
  bone.GetTransform().SetLocalScale(glm::vec3(2));
  ModifyPath& p = Path({&bone}, ModifyType::POSITION);
  // At 0.5 the position becomes (1, 1, 1), the normal value of the range; the scale of 2 set
  // beforehand shows that the other channel is not written.
  p.OnValueChange(0.5f);
  EXPECT_EQ(bone.GetTransform().LocalPosition(), kNormal);
  EXPECT_EQ(bone.GetTransform().LocalScale(), glm::vec3(2));
}

// Without bones the call leaves both stored values as they were, so 0.9 is not remembered for
// bones bound later.
TEST_F(ModifyPathTest, PathWithoutBonesKeepsItsValues) {
  ModifyPath& p = Path({});
  p.OnValueChange(0.9f);
  EXPECT_EQ(p.currentSliderValue, 0.5f);
  EXPECT_EQ(p.currentScaleValue, glm::vec3(0));
}

TEST_F(ModifyPathTest, RigSwitchCarriesTheSliderValueIntoTheNewRigsRange) {
  auto& a = Bone("FemaleHead");
  auto& b = Bone("MaleHead");
  auto& path = W().CreateObject("Head").AddComponent<ModifyPath>();
  auto& orphan = W().CreateObject("Gone").AddComponent<ModifyPath>();
  // Makes a rig that shares the same path object but has its own bone and maximum. The orphan is
  // listed under Head yet has no entry among the bones.
  auto rig = [&](engine::SceneObject& bone, float max) -> GenderModifyPathReferences& {
    auto& r = W().CreateObject("Rig").AddComponent<GenderModifyPathReferences>();
    r._modifyPathTypes.Add(ModifyPathType::Head, {path, orphan});
    r._modifyPaths.Add(path, {bone});
    r._modifyPathScales.Add(ModifyPathType::Head, {glm::vec3(0.5f), glm::vec3(1), glm::vec3(max)});
    return r;
  };
  GenderModifyPathReferences& female = rig(a, 2.f);
  GenderModifyPathReferences& male = rig(b, 3.f);
  female.SetUpModifyPath();
  path.OnValueChange(1.f);
  EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(2));
  // The path is rebound to the second bone and the kept slider value 1 is evaluated again in the
  // new range, giving 3; carrying over the old scale would give 2.
  male.SetUpModifyPath();
  EXPECT_EQ(path.currentSliderValue, 1.f);
  EXPECT_EQ(b.GetTransform().LocalScale(), glm::vec3(3));
  EXPECT_EQ(orphan.objs.size(), 0u) << "a path without bones in the rig is skipped";

  male._modifyPathScales.Clear();  // a part without a range gets zero ranges: no span, no change
  male.SetUpModifyPath();
  EXPECT_EQ(path.maxValue, glm::vec3(0));
  EXPECT_EQ(b.GetTransform().LocalScale(), glm::vec3(3));
  engine::Destroy(path);
  Frames(1);
  // The rig's tables still refer to the destroyed path. No expectation follows because getting
  // through the call is the check.
  male.SetUpModifyPath();  // a destroyed path is skipped
}

// The deviation is the distance to the target as a percentage of the target, on x alone. With x at
// 1, Small (0.5) gives 0.5 / 0.5 = 100 and Big (2) gives 1 / 2 = 50, so the same path is further
// off from a small target than from a big one.
TEST_F(ModifyPathTest, DeviationComparesXWithTheRequestsTarget) {
  auto& bone = Bone();
  ModifyPath& p = Path({&bone});
  p.OnValueChange(0.5f);
  EXPECT_EQ(p.CompareRequestScale(UpperBodyRequestType::Medium), 0.f);
  EXPECT_FLOAT_EQ(p.CompareRequestScale(HeadRequestType::Small), 100.f);  // 1 / 0.5 - 1
  EXPECT_FLOAT_EQ(p.CompareRequestScale(LowerBodyRequestType::Big), 50.f);
  // A value outside the named sizes counts as no deviation.
  EXPECT_EQ(p.CompareRequestScale(static_cast<HeadRequestType>(7)), 0.f);
}

TEST_F(ModifyPathTest, DrawsLeaveValuesInTheirRangesAndApplyThem) {
  auto& bone = Bone();
  ModifyPath& p = Path({&bone});
  for (int i = 0; i < 200; ++i) {
    // Both start at -1, outside either range, so a draw that failed to write its output would be
    // caught.
    float right = -1, wrong = -1;
    p.OnChangeRightValue(HeadRequestType::Big, right);
    EXPECT_GE(right, 0.65f);
    EXPECT_LE(right, 0.85f);
    EXPECT_EQ(p.currentSliderValue, right) << "the last try stays on the bones";
    p.OnChangeWrongValue(HeadRequestType::Small, wrong);
    EXPECT_GE(wrong, 0.45f);
    EXPECT_LE(wrong, 0.60f);
    EXPECT_EQ(p.currentSliderValue, wrong);
  }
  float low = 0, high = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = DrawInclusive(0.25f, 0.75f);
    // The first draw seeds the minimum, since the starting 0 lies below the range and would win
    // every comparison. The maximum can start at 0 for the same reason.
    low = i == 0 ? v : std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.2501f);
  EXPECT_GT(high, 0.7499f);
  EXPECT_GE(low, 0.25f);
  EXPECT_LE(high, 0.75f);
}

// Copying carries the name and body values but resets icon, unlock and price to their defaults;
// moving carries those as well. Code that needs the price must therefore move the preset or keep a
// reference.
TEST(ModifyPathInfo, CopyKeepsNameAndValuesWhileMoveKeepsEverything) {
  ModifyPathInfo full;
  full.icon = std::make_shared<engine::Sprite>();
  full.modifyPathName = "F_Superhero";
  full.chestValue = 0.9f;
  full.unlockBy = UnlockBy::Gold;
  full.price = 150;
  const ModifyPathInfo copy(full);
  EXPECT_EQ(copy.modifyPathName, "F_Superhero");
  EXPECT_EQ(copy.chestValue, 0.9f);
  EXPECT_EQ(copy.icon, nullptr);
  EXPECT_EQ(copy.unlockBy, UnlockBy::Free);
  EXPECT_EQ(copy.price, 0);
  ModifyPathInfo assigned;
  assigned.price = 5;
  // Starting from a price of 5 shows that assignment resets the field rather than leaving the
  // target's old value.
  assigned = full;
  EXPECT_EQ(assigned.price, 0);

  std::vector<ModifyPathInfo> list;  // a growing list moves its presets
  // These twenty are made from copies, so their price is 0; the preset pushed last is the one that
  // carries 150.
  for (int i = 0; i < 20; ++i) list.push_back(ModifyPathInfo(full));
  list.push_back(std::move(full));
  EXPECT_EQ(list.back().price, 150);
  EXPECT_EQ(list.back().unlockBy, UnlockBy::Gold);
  ASSERT_NE(list.back().icon, nullptr);
  // Growing the storage relocates the elements. std::vector copies instead of moving when the move
  // constructor may throw, and a copy here would drop the price to 0.
  list.reserve(1000);
  EXPECT_EQ(list.back().price, 150);
}

}  // namespace
