// Press feedback: grow while held, shrink when the finger leaves or lifts.
#include "salon/ui/button_scale.h"
#include "support/engine_fixture.h"

// The events carry default values throughout; the tests vary just which handler is called and how
// much time passes.
class PressFeedback : public EngineTest {
 protected:
  float ScaleX() { return button->Owner().GetTransform().LocalScale().x; }
  void SetUp() override {
    EngineTest::SetUp();
    button = &engine::CreateObject("startBtn").AddComponent<ButtonScale>();
  }
  ButtonScale* button = nullptr;
  engine::PointerEvent e;
};

TEST_F(PressFeedback, HoldingGrowsToThePressedScaleInATenthOfASecond) {
  EXPECT_FLOAT_EQ(ScaleX(), 1.f);
  button->OnPointerDown(e);
  // Half of the tenth of a second: the scale must be on its way, neither still at rest nor already
  // at 1.1.
  Seconds(0.05);
  EXPECT_GT(ScaleX(), 1.02f);
  EXPECT_LT(ScaleX(), 1.1f);
  // 0.15 s in all, so the growth must stop at 1.1 and not overshoot.
  Seconds(0.1);
  EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
}

TEST_F(PressFeedback, LeavingShrinksComingBackGrowsAndLiftingShrinks) {
  button->OnPointerDown(e);
  Seconds(0.2);
  button->OnPointerExit(e);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(ScaleX(), 1.f);
  button->OnPointerEnter(e);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
  button->OnPointerUp(e);
  button->OnPointerEnter(e);  // no longer held: nothing
  Seconds(0.2);
  EXPECT_FLOAT_EQ(ScaleX(), 1.f);
}

TEST_F(PressFeedback, TimeScaleZeroDoesNotStopIt) {
  // With game time stopped, the growth can finish only on unscaled time.
  E().GetClock().SetTimeScale(0);
  button->OnPointerDown(e);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
}
