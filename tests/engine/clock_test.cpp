#include <vector>

#include "engine/core/random.h"
#include "engine/time/calendar.h"
#include "support/engine_fixture.h"

using namespace engine;

class Clocks : public EngineTest {};

TEST_F(Clocks, FixedStepsFollowGameTimeAndLongFramesAreCapped) {
  int steps = 0;
  struct Counter : Component {
    int* steps;
    explicit Counter(int* s) : steps(s) {}
    void OnFixedStep() override { ++*steps; }
  };
  CreateObject("C").AddComponent<Counter>(&steps);
  Frames(1);  // the first frame takes the first-frame hooks
  steps = 0;
  Seconds(1.0);
  EXPECT_NEAR(steps, 50, 1);
  E().GetClock().SetTimeScale(0.5f);
  steps = 0;
  Seconds(1.0);
  EXPECT_NEAR(steps, 25, 1);
  const double before = E().GetClock().RealTime();
  E().Step(30.0);  // a frame after a long stall
  EXPECT_LE(E().GetClock().RealTime() - before, Clock::kMaxFrameSeconds + 1e-9);
}

// A paused game stands still, but a screen drawn over it (its input and drawing still run) counts
// the paused frames' real seconds, already within the frame they belong to.
TEST_F(Clocks, PausedFramesMoveOnlyThePausedClock) {
  Seconds(1.0);
  const Clock& c = E().GetClock();
  const double time = c.Time(), real = c.RealTime(), fixed = c.FixedTime();
  std::vector<double> seenInInput;
  E().AddSystem(Phase::Input, [&] { seenInInput.push_back(c.PausedRealTime()); });
  E().SetPaused(true);
  for (int i = 0; i < 122; ++i) E().Step(kFrame);  // not Seconds(): RealTime() stands
  E().Step(30.0);  // a paused frame after a stall is capped like any other
  EXPECT_EQ(c.Time(), time);
  EXPECT_EQ(c.RealTime(), real);
  EXPECT_EQ(c.FixedTime(), fixed);
  EXPECT_NEAR(c.PausedRealTime(), 122 * kFrame + Clock::kMaxFrameSeconds, 1e-9);
  ASSERT_GE(seenInInput.size(), 2u);
  EXPECT_NEAR(seenInInput.front(), kFrame, 1e-9);  // the first paused frame already counts itself
  EXPECT_EQ(seenInInput.back(), c.PausedRealTime());

  E().SetPaused(false);
  const double paused = c.PausedRealTime();
  E().Step(kFrame);
  EXPECT_NEAR(c.RealTime(), real + kFrame, 1e-9);  // no jump after the pause
  EXPECT_EQ(c.PausedRealTime(), paused);
}

TEST(Calendar, SimulatedDaysFollowRealTime) {
  auto start = Calendar::ParseLocal("2026-03-01T23:59");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->ToIso(), "2026-03-01T23:59:00");
  Calendar c;
  c.Simulate(*start, 10.0);
  EXPECT_EQ(c.Now(10.0).LocalDayNumber(), start->LocalDayNumber());
  const DateTime later = c.Now(70.5);
  EXPECT_EQ(later.day, 2);
  EXPECT_EQ(later.LocalDayNumber(), start->LocalDayNumber() + 1);
  EXPECT_FALSE(Calendar::ParseLocal("yesterday"));
  EXPECT_FALSE(Calendar::ParseLocal("2026-13-01T00:00"));
}

TEST(RandomSource, RepeatsForASeedAndStaysInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(0, 6);
    EXPECT_EQ(x, b.Range(0, 6));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6);
    const float f = a.Range(-1.f, 1.f);
    b.Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LT(f, 1.f);
    differs |= c.Range(0, 1000000) != a.Range(0, 1000000) + (b.Range(0, 1000000) * 0);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);
}
