// The body score: each part's rating against its region's request, the regions' floored means,
// and the reviews of single parts.
#include "body/score/modify_score.h"

#include <stdexcept>

#include "salon/review/review_score.h"
#include "support/engine_fixture.h"

namespace {

using T = ModifyPathType;
// The order ties parts to paths: paths[i] in the fixture belongs to kParts[i], and Slide relies on
// that.
constexpr T kParts[] = {T::Head, T::Neck,  T::Chest, T::Torso, T::Arm,  T::Forearm,
                        T::Hand, T::Hip,   T::Thigh, T::Calf,  T::Foot};

// Sets up a complete body: one path with one bone for each of the eleven parts, all with the range
// 0.72, 1, 1.7. Tests choose a request with Ask, move parts with Slide and read the ratings from
// the score.
class ModifyScoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rig = &W().CreateObject("Rig").AddComponent<GenderModifyPathReferences>();
    for (T part : kParts) {
      auto& path = W().CreateObject("Path").AddComponent<ModifyPath>();
      path.SetDefaultScale(glm::vec3(0.72f), glm::vec3(1), glm::vec3(1.7f));
      path.SetObjScale({engine::Ref<engine::SceneObject>(W().CreateObject("Bone"))});
      rig->_modifyPathTypes.Add(part, {engine::Ref<ModifyPath>(path)});
      paths.push_back(&path);
    }
    request = &W().CreateObject("Request").AddComponent<ModifyRequest>();
    score = &W().CreateObject("Score").AddComponent<ModifyScore>();
    score->SetModifyRequest(*request);
    // The rig is bound after the loop has filled it, because binding throws when a part is
    // missing.
    score->SetGenderModifyPathReferences(*rig);
  }
  // Looks up each part's index in kParts and moves the path at that index; parts not named keep
  // their slider value.
  void Slide(std::initializer_list<T> parts, float value) {
    for (T part : parts)
      for (std::size_t i = 0; i < std::size(kParts); ++i)
        if (kParts[i] == part) paths[i]->OnValueChange(value);
  }
  void Ask(HeadRequestType head, UpperBodyRequestType upper, LowerBodyRequestType lower) {
    request->SetCurrentRequest({head, upper, lower});
  }

  GenderModifyPathReferences* rig = nullptr;
  std::vector<ModifyPath*> paths;
  ModifyRequest* request = nullptr;
  ModifyScore* score = nullptr;
};

// A region rates from 1 to 5 here, so three regions give 15 at best and 3 when all are far off.
// Slider 1 puts a part at 1.7 for Big, 0 at 0.72 for Small and 0.5 at 1 for Medium.
TEST_F(ModifyScoreTest, EveryPartOnItsTargetScoresFifteenAndEveryPartFarScoresThree) {
  Ask(HeadRequestType::Big, UpperBodyRequestType::Small, LowerBodyRequestType::Medium);
  Slide({T::Head, T::Neck}, 1);
  Slide({T::Chest, T::Torso, T::Hip, T::Arm, T::Forearm, T::Hand}, 0);
  Slide({T::Thigh, T::Calf, T::Foot}, 0.5f);
  EXPECT_EQ(score->GetFinalScore(), 15);

  Ask(HeadRequestType::Small, UpperBodyRequestType::Small, LowerBodyRequestType::Small);
  for (T part : kParts) Slide({part}, 1);  // 1.7 against 0.72: 136 % off
  EXPECT_EQ(score->GetFinalScore(), 3);
}

TEST_F(ModifyScoreTest, RegionsTakeTheFlooredMeanOfTheirParts) {
  Ask(HeadRequestType::Medium, UpperBodyRequestType::Medium, LowerBodyRequestType::Medium);
  Slide({T::Neck}, 1);  // 70 % off: head rates (5 + 1) / 2 = 3
  Slide({T::Chest}, 0.8f);  // 1.42: 42 % off, rates 3: upper (3 + 5 * 5) / 6 = 4
  Slide({T::Foot}, 1);  // lower (5 + 5 + 1) / 3 = 3
  // Flooring happens per region before the sum: 3 + 4 + 3 = 10. Adding the raw means, 3 + 4.67 +
  // 3.67, and flooring afterwards would give 11.
  EXPECT_EQ(score->GetFinalScore(), 10);
  EXPECT_EQ(score->HeadScore(), 3);
  EXPECT_EQ(score->UpperScore(), 4);
  EXPECT_EQ(score->LowerScore(), 3);
}

// No slider is moved, so all parts sit at scale 1. Since the deviation is relative to the target,
// gaps as different as 0.28 to Small and 0.7 to Big come out at 39 % and 41 % and earn the same
// rating.
TEST_F(ModifyScoreTest, UntouchedBodyMissesSmallAndBigButMeetsMedium) {
  Ask(HeadRequestType::Small, UpperBodyRequestType::Big, LowerBodyRequestType::Medium);
  EXPECT_EQ(score->Rate(T::Head, request->CurrentRequest()), 3);  // 1 against 0.72: 39 % off
  EXPECT_EQ(score->Rate(T::Chest, request->CurrentRequest()), 3);  // 1 against 1.7: 41 % off
  EXPECT_EQ(score->Rate(T::Calf, request->CurrentRequest()), 5);
}

TEST_F(ModifyScoreTest, ReviewShowsTheRatingOfThePartAgainstItsRegion) {
  std::vector<int> shown;
  // The callback is shared through ReviewScore and captures a local vector by reference, so it has
  // to be taken out again before the test ends.
  ReviewScore::SetShow([&](int rating) { shown.push_back(rating); });
  Ask(HeadRequestType::Small, UpperBodyRequestType::Big, LowerBodyRequestType::Small);
  Slide({T::Chest}, 1);
  score->GetUpperReview(T::Chest);
  score->GetHeadReview(T::Neck);
  score->GetLowerReview(T::Thigh);
  score->GetReview(T::Chest, {HeadRequestType::Small, UpperBodyRequestType::Small, LowerBodyRequestType::Small});
  ReviewScore::SetShow(nullptr);
  // In call order: the chest at 1.7 meets Big and rates 5; neck and thigh at 1 are 39 % off Small
  // and rate 3; the chest against the request passed in, Small, is 136 % off and rates 1. That
  // last call uses its argument, not the current request.
  EXPECT_EQ(shown, (std::vector<int>{5, 3, 3, 1}));
}

TEST_F(ModifyScoreTest, ARigWithoutEveryPartCannotBeBoundAndNoRequestRatesOne) {
  auto& partial = W().CreateObject("Partial").AddComponent<GenderModifyPathReferences>();
  // Head is the one part entered, so binding fails on the parts that are not there.
  partial._modifyPathTypes.Add(T::Head, rig->_modifyPathTypes.GetValueByKey(T::Head));
  auto& lone = W().CreateObject("Lone").AddComponent<ModifyScore>();
  EXPECT_THROW(lone.SetGenderModifyPathReferences(partial), std::out_of_range);
  // This score has no request and its binding threw, yet it still answers: each region counts 1,
  // the same total as a body far off its targets.
  EXPECT_EQ(lone.GetFinalScore(), 3);
}

}  // namespace
