// The gold claim: base gold by place, the needle swinging between 0 and 1 over the multiplier
// sectors, and the multiplier it reads.
#include "salon/review/claim_gold.h"
#include "support/engine_fixture.h"

namespace {

class Claim : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& o = engine::CreateObject("ClaimGold");
    claim = &o.AddComponent<ClaimGold>();
    slider = &engine::CreateObject("needle").AddComponent<engine::Slider>();
    claim->needle = slider;
    claim->goldTxt = &engine::CreateObject("gold").AddComponent<engine::Text>();
    claim->goldXTxt = &engine::CreateObject("goldX").AddComponent<engine::Text>();
    claim->value.Add({0.0f, 0.4f}, 2);
    claim->value.Add({0.6f, 0.4f}, 5);  // bounds in either order
    claim->value.Add({0.6f, 1.0f}, 3);
    claim->value.Add({0.5f, 0.55f}, 9);  // under an earlier sector: never read
    claim->rotationSpeed = 0.5f;
    Frames(1);
  }
  std::string GoldX() const { return claim->goldXTxt->GetText(); }

  ClaimGold* claim = nullptr;
  engine::Slider* slider = nullptr;
};

TEST_F(Claim, StartShowsThePlacesGoldAndTheLastMultiplier) {
  slider->SetValue(0.2f);
  claim->StartRotate(1);
  EXPECT_EQ(claim->_gold(), 150);
  EXPECT_EQ(claim->goldTxt->GetText(), "150");
  EXPECT_EQ(GoldX(), "225");  // 1.5 the first time
  claim->StepNeedle(0);
  EXPECT_EQ(claim->_xValue(), 2);
  EXPECT_EQ(GoldX(), "300");
  claim->StartRotate(9);  // no such place
  EXPECT_EQ(claim->_gold(), 0);
}

TEST_F(Claim, NeedleTurnsAtExactlyOneAndZero) {
  claim->StartRotate(0);
  claim->claimed = true;  // stepped by hand here
  slider->SetValue(0.9f);
  claim->StepNeedle(0.2f);  // 1.0: not turned yet, it turns on the next step
  EXPECT_FLOAT_EQ(claim->NeedleValue(), 1.f);
  EXPECT_EQ(claim->Direction(), 1);
  claim->StepNeedle(0.2f);
  EXPECT_EQ(claim->Direction(), -1);
  EXPECT_FLOAT_EQ(claim->NeedleValue(), 0.9f);
  slider->SetValue(0.1f);
  claim->StepNeedle(0.2f);
  EXPECT_FLOAT_EQ(claim->NeedleValue(), 0.f);
  claim->StepNeedle(0.2f);
  EXPECT_EQ(claim->Direction(), 1);
  EXPECT_FLOAT_EQ(claim->NeedleValue(), 0.1f);
}

TEST_F(Claim, SectorsHoldValuesStrictlyBetweenTheirBounds) {
  claim->StartRotate(0);
  claim->claimed = true;
  struct Case {
    float at, expected;
  };
  // Each step lands exactly on `at`; a bound keeps the multiplier of the step before.
  const Case cases[] = {{0.2f, 2}, {0.4f, 2}, {0.5f, 5}, {0.6f, 5}, {0.8f, 3}, {1.0f, 3}, {0.0f, 3}};
  for (const Case& c : cases) {
    slider->SetValue(c.at);
    claim->StepNeedle(0);
    EXPECT_EQ(claim->_xValue(), c.expected) << "at " << c.at;
  }
  EXPECT_EQ(GoldX(), "900");
}

TEST_F(Claim, NeedleRunsEveryFrameUntilClaimed) {
  slider->SetValue(0);
  claim->StartRotate(0);
  Seconds(0.5);
  const float moved = claim->NeedleValue();
  EXPECT_NEAR(moved, 0.25f, 0.03f);
  Seconds(2.5);  // up to 1 and back down
  EXPECT_EQ(claim->Direction(), -1);
  claim->claimed = true;
  Frames(2);
  const float stopped = claim->NeedleValue();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(claim->NeedleValue(), stopped);
}

}  // namespace
