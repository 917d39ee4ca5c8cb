// The dressing clock: its text, the stylist and warning thresholds once a run, the extension and
// its cool-down, and the end of the clock.
#include "character/user_data_service.h"
#include "engine/events/event_bus.h"
#include "events/game_play_event.h"
#include "round_fixture.h"

namespace {

class Countdown : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    text = &Object("countdownText").AddComponent<engine::Text>();
    warning = &Object("warningCountdownTxt").AddComponent<engine::Text>();
    blur = &Object("blur").AddComponent<engine::UiImage>();
    blur->fillAmount = 0;
    cd->countdownText = *text;
    cd->warningCountdownTxt = *warning;
    cd->blur = *blur;
    engine::Bus::Listen<GamePlayEvent>(cd, [this](const GamePlayEvent& e) {
      if (e.EventType == GamePlayEventType::ShowStylistPopup) ++stylist;
      if (e.EventType == GamePlayEventType::ShowTime) ++showTime;
    });
    Frames(1);
  }
  void Start(float seconds) {
    cd->ctime = seconds;
    cd->StartCd();
  }
  float WarningScale() const { return warning->Owner().GetTransform().LocalScale().x; }

  engine::Text* text = nullptr;
  engine::Text* warning = nullptr;
  engine::UiImage* blur = nullptr;
  int stylist = 0, showTime = 0;
};

TEST(CountdownText, WholeMinutesAndSecondsNeverNegative) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{179.99f, "02:59"}, {180, "03:00"}, {60, "01:00"}, {59.99f, "00:59"},
               {0.5f, "00:00"},    {-3, "00:00"}, {3599.9f, "59:59"}, {65, "01:05"}};
  for (const Case& c : cases) EXPECT_EQ(CountdownTime::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(Countdown, FirstFrameAlreadyCountsAndTheFirstRoundEndsInTheShowOnce) {
  Start(180);
  EXPECT_EQ(text->GetText(), "02:59");
  Seconds(169.5);
  EXPECT_EQ(stylist, 0);  // no stylist in the first round
  EXPECT_TRUE(cd->isTimeAlmostUp);
  EXPECT_EQ(warning->GetText(), "10");  // the first digit, held at about 0.65
  EXPECT_GT(WarningScale(), 0.6f);
  Seconds(1);
  EXPECT_EQ(warning->GetText(), "9");
  Seconds(9.7);
  EXPECT_EQ(text->GetText(), "00:00");
  EXPECT_EQ(showTime, 1);
  EXPECT_FALSE(cd->InRound());
  Seconds(2);
  EXPECT_EQ(showTime, 1);
}

TEST_F(Countdown, ThresholdsFireOnceARunAndAgainAfterAnExtension) {
  UserData::Instance().playCount = 1;
  Start(25);
  Seconds(4.4);
  EXPECT_EQ(stylist, 0);
  EXPECT_FALSE(cd->showStylist);
  Seconds(0.2);
  EXPECT_EQ(stylist, 1);
  Seconds(9.6);  // 10.8 left
  EXPECT_TRUE(cd->isTimeAlmostUp);
  Seconds(5.8);  // 5 left: 60 more makes 65
  cd->OnMoreTimeReward();
  Seconds(0.2);
  EXPECT_NEAR(cd->currentTime, 65 - 0.1, 0.1);
  EXPECT_FALSE(cd->isTimeAlmostUp);
  EXPECT_EQ(WarningScale(), 0.f);
  EXPECT_EQ(stylist, 1);
  // A second reward inside the 2.5 s cool-down is dropped.
  cd->OnMoreTimeReward();
  Seconds(0.2);
  EXPECT_NEAR(cd->currentTime, 65 - 0.3, 0.1);
  Seconds(65 - 20.5 - 0.3 + 0.2);
  EXPECT_EQ(stylist, 2);
  Seconds(10);
  EXPECT_TRUE(cd->isTimeAlmostUp);
  // Later rounds end on the more-time offer, not the show.
  Seconds(11);
  EXPECT_EQ(cd->currentTime, 0.f);
  EXPECT_EQ(showTime, 0);
  // Bought at zero from the offer: a clock of 60 s.
  cd->OnMoreTimeReward();
  Seconds(0.2);
  EXPECT_NEAR(cd->currentTime, 60 - 0.1, 0.1);
}

TEST_F(Countdown, ARoundShorterThanTheWarningFiresBothAtOnce) {
  UserData::Instance().playCount = 2;
  Start(8);
  EXPECT_TRUE(cd->isTimeAlmostUp);
  EXPECT_TRUE(cd->showStylist);
  EXPECT_EQ(stylist, 1);
}

TEST_F(Countdown, StopKeepsTheTimeAndResumeRunsOnFromIt) {
  Start(100);
  Seconds(10);
  cd->StopCd();
  const float kept = cd->remainTime;
  EXPECT_NEAR(kept, 90, 0.1);
  Seconds(5);
  EXPECT_FLOAT_EQ(cd->currentTime, kept);
  cd->ResumeCd();
  Seconds(1);
  EXPECT_NEAR(cd->currentTime, kept - 1, 0.1);
}

}  // namespace
