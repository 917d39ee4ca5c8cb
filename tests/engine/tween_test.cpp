// Tweens on their own: values, eases, time, loops, control and end values.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tween_system.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

// The ease expected of tweens that set none: halfway in time is 0.75 of the way.
float OutQuad(float t) {
  return 1.f - (1.f - t) * (1.f - t);
}

// 1 when two rotations are the same (either sign of the quaternion).
float Same(const glm::quat& a, const glm::quat& b) {
  return std::abs(glm::dot(a, b));
}

TEST_F(TweenTest, MoveEasesOutQuadAndLandsExactlyOnItsEndOnce) {
  SceneObject& card = CreateObject("Card");
  // Blending between such fractions may miss the end by a rounding step, so the exact comparison
  // below needs the end value itself to be written.
  const glm::vec3 start(1.f, 1.f, 1.f), end(0.1f, 2.2f, -3.3f);
  card.GetTransform().SetPosition(start);
  int completes = 0;
  const TweenHandle h = Move(card, end, 1.f).OnComplete([&] { ++completes; });
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(card.GetTransform().Position(), start);  // it starts at the next frame

  Seconds(0.5);
  // Frames do not land on 0.5 exactly, so the expected value comes from the time the tween itself
  // has counted.
  const float f = h.Elapsed() / h.Duration();
  ASSERT_GT(f, 0.4f);
  ASSERT_LT(f, 0.6f);
  const glm::vec3 expected = start + (end - start) * OutQuad(f);
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(card.GetTransform().Position()[axis], expected[axis], 1e-5f);

  Seconds(0.6);
  EXPECT_EQ(card.GetTransform().Position(), end);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(h.IsActive());
  Seconds(0.5);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ZeroLengthAppliesItsEndAndCompletesAtOnce) {
  SceneObject& panel = CreateObject("Panel");
  int kills = 0, calls = 0;
  // The tween is over before the chain begins, yet callbacks added to it now still run, each as it
  // is attached.
  const TweenHandle hide = Scale(panel, 0.f, 0.f)
                               .OnComplete([&panel] { panel.SetActive(false); })
                               .OnKill([&] { ++kills; })
                               .SetDelay(1.f);  // too late: it is over already
  EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(0.f));
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(hide.IsActive());
  // A call with no delay runs its action before returning, without a frame being stepped.
  DelayedCall(panel, 0.f, [&] { ++calls; });
  EXPECT_EQ(calls, 1);

  Frames(1);  // after an update the handle is an ordinary dead one
  hide.OnComplete([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, RealTimeIgnoresTheTimeScale) {
  Holder &game = NewHolder("Game"), &real = NewHolder("Real");
  int gameCalls = 0, realCalls = 0;
  E().GetClock().SetTimeScale(0.f);
  Tween(game, 1.f, 0.5f);
  Tween(real, 1.f, 0.5f).SetRealTime();
  DelayedCall(game, 0.5f, [&] { ++gameCalls; });
  DelayedCall(real, 0.5f, [&] { ++realCalls; }).SetRealTime();
  Seconds(1.0);
  EXPECT_EQ(real.value, 1.f);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(game.value, 0.f);
  EXPECT_EQ(gameCalls, 0);

  // At double speed 0.3 s counts as 0.6, enough for the 0.5 s tween and call; at normal speed it
  // would fall short.
  E().GetClock().SetTimeScale(2.f);
  Seconds(0.3);
  EXPECT_EQ(game.value, 1.f);
  EXPECT_EQ(gameCalls, 1);
}

// Makes a delayed call from its first OnFrame, which runs before the frame's tween phase.
struct Starter : Component {
  double madeAt = -1, firedAt = -1;
  void OnFrame() override {
    // A negative time means the call has not been made yet, so later frames make no second one.
    if (madeAt >= 0) return;
    madeAt = Time().Time();
    DelayedCall(*this, 0.05f, [this] { firedAt = Time().Time(); });
  }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsItsTimeFromThen) {
  Starter& s = CreateObject("Starter").AddComponent<Starter>();
  Seconds(0.2);
  ASSERT_GE(s.madeAt, 0.0);
  // 0.05 s is 3.05 frames, so the call is due on the fourth frame after, at 0.066. If the frame it
  // was made in counted too, it would fire on the third, at 0.049, and fail here.
  EXPECT_GE(s.firedAt - s.madeAt, 0.05 - 1e-6);
  EXPECT_LT(s.firedAt - s.madeAt, 0.05 + kFrame);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    float end;
    std::function<float(float)> secondLoop;  // the value at fraction f of the second loop
  };
  // Yoyo turns back on every second loop, so two loops end at 0 and three at 1. Incremental starts
  // each loop where the last one ended, so three loops of 1 reach 3.
  const Case cases[] = {
      {LoopType::Restart, 3, 1.f, [](float f) { return f; }},
      {LoopType::Yoyo, 2, 0.f, [](float f) { return 1.f - f; }},
      {LoopType::Yoyo, 3, 1.f, [](float f) { return 1.f - f; }},
      {LoopType::Incremental, 3, 3.f, [](float f) { return 1.f + f; }},
  };
  constexpr float kLoop = 0.2f;
  for (const Case& c : cases) {
    // Adding the loop count tells the two Yoyo cases apart in a failure message.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    Holder& h = NewHolder();
    int steps = 0, completes = 0;
    const TweenHandle t = Tween(h, 1.f, kLoop)
                              .SetEase(Ease::Linear)
                              .SetLoops(c.loops, c.type)
                              .OnStepComplete([&] { ++steps; })
                              .OnComplete([&] { ++completes; });
    Seconds(1.5 * kLoop);
    // Elapsed runs on across loops, so taking 1 off leaves the fraction of the second one.
    const float f = t.Elapsed() / kLoop - 1.f;
    ASSERT_GT(f, 0.f);
    ASSERT_LT(f, 1.f);
    EXPECT_NEAR(h.value, c.secondLoop(f), 1e-5f);
    EXPECT_EQ(steps, 1);
    Seconds(static_cast<double>(kLoop) * c.loops);
    EXPECT_EQ(h.value, c.end);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedThenEndTheirLoop) {
  Holder& h = NewHolder();
  int steps = 0, completes = 0;
  const TweenHandle t = Tween(h, 1.f, 0.1f)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { ++completes; });
  // Stops about halfway through a loop, away from the boundary where rounding could change the
  // loop number.
  Seconds(2.05);
  EXPECT_TRUE(t.IsActive());
  // Loops finished so far, which is also the number of the current one counted from 0.
  const int loop = static_cast<int>(std::floor(t.Elapsed() / 0.1f));
  EXPECT_EQ(steps, loop);
  EXPECT_GE(steps, 19);
  // Endless loops have no last end to jump to, so this finishes the current one, with one more
  // step and a single completion.
  t.Complete();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(steps, loop + 1);
  EXPECT_EQ(completes, 1);
  // Even loops run forward and end at 1, odd ones run back to 0.
  EXPECT_EQ(h.value, loop % 2 ? 0.f : 1.f);  // the end of the loop it was in
}

TEST_F(TweenTest, KillEndsWhereItIsOrThroughComplete) {
  Holder &a = NewHolder("A"), &b = NewHolder("B");
  int aDone = 0, aKilled = 0, bDone = 0, bKilled = 0;
  const TweenHandle ta = Tween(a, 1.f, 1.f).OnComplete([&] { ++aDone; }).OnKill([&] { ++aKilled; });
  const TweenHandle tb = Tween(b, 1.f, 1.f).OnComplete([&] { ++bDone; }).OnKill([&] { ++bKilled; });
  Seconds(0.25);
  const float mid = a.value;
  ASSERT_GT(mid, 0.f);
  ASSERT_LT(mid, 1.f);
  // A plain kill keeps the value and skips on-complete; with true the tween first jumps to its end
  // and completes. On-kill runs in both cases.
  ta.Kill();
  tb.Kill(true);
  EXPECT_EQ(a.value, mid);
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(aKilled, 1);
  EXPECT_EQ(b.value, 1.f);
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(bKilled, 1);

  // Dead handles do nothing.
  ta.Kill(true);
  ta.Restart();
  tb.Complete();
  ta.OnComplete([&] { ++aDone; }).SetLoops(3).Play();
  Seconds(1.0);
  EXPECT_EQ(a.value, mid);
  // One kill of a, and one completion and one kill of b, all from before the dead handles were
  // used.
  EXPECT_EQ(aDone + aKilled + bDone + bKilled, 3);
  EXPECT_FALSE(ta.IsActive() || tb.IsActive() || ta.IsPlaying());
  EXPECT_EQ(E().Tweens().LiveCount(), 0u);
}

TEST_F(TweenTest, DelayPauseAndRestart) {
  Holder& h = NewHolder();
  const TweenHandle t = Tween(h, 1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.4);
  EXPECT_EQ(h.value, 0.f);
  // The delay is not part of the elapsed time.
  EXPECT_EQ(t.Elapsed(), 0.f);
  Seconds(0.35);
  // Linear from 0 to 1 over one second, so value and elapsed time are the same number.
  EXPECT_NEAR(h.value, t.Elapsed(), 1e-6f);
  ASSERT_GT(h.value, 0.15f);

  t.Pause();
  const float paused = h.value;
  Seconds(1.0);
  EXPECT_EQ(h.value, paused);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frames(1);
  EXPECT_GT(h.value, paused);

  t.Restart();
  EXPECT_EQ(h.value, 0.f);  // its start value, back in place
  Seconds(0.4);
  EXPECT_EQ(h.value, 0.f);  // in its delay again
  // 1.6 s since the restart, past the 0.5 delay and the 1.0 length.
  Seconds(1.2);
  EXPECT_EQ(h.value, 1.f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFromEndValues) {
  SceneObject &a = CreateObject("A"), &b = CreateObject("B"), &wheel = CreateObject("Wheel");
  a.GetTransform().SetPosition({1.f, 2.f, 3.f});
  b.GetTransform().SetPosition({5.f, 5.f, 5.f});
  // Relative makes the vector an offset, so a ends at (2, 2, 3). From makes it the starting place,
  // so b travels back to (5, 5, 5).
  Move(a, {1.f, 0.f, 0.f}, 0.2f).SetRelative();
  Move(b, {0.f, 0.f, 0.f}, 0.2f).From();
  EXPECT_EQ(b.GetTransform().Position(), glm::vec3(0.f));  // in place at once
  // Two whole turns and a quarter: relative Euler degrees are not taken the shorter way.
  const TweenHandle spin = Turn(wheel, glm::vec3(0.f, 0.f, 810.f), 1.f).SetRelative();
  Seconds(0.5);
  const float f = OutQuad(spin.Elapsed());
  // 810 is two full turns and 90, so a blend straight between the two rotations would cover only
  // the 90 and fail here.
  EXPECT_NEAR(Same(wheel.GetTransform().Rotation(), QuatFromEuler({0.f, 0.f, 810.f * f})), 1.f,
              1e-5f);
  Seconds(0.6);
  EXPECT_EQ(a.GetTransform().Position(), glm::vec3(2.f, 2.f, 3.f));
  EXPECT_EQ(b.GetTransform().Position(), glm::vec3(5.f));
  EXPECT_NEAR(Same(wheel.GetTransform().Rotation(), QuatFromEuler({0.f, 0.f, 90.f})), 1.f, 1e-6f);

  // An absolute turn takes the shorter way: from 350 to 10 degrees passes 0, not 180.
  wheel.GetTransform().SetEulerAngles({0.f, 350.f, 0.f});
  const TweenHandle turn = TurnLocal(wheel, glm::vec3(0.f, 10.f, 0.f), 1.f).SetEase(Ease::Linear);
  Seconds(0.5);
  // Ends at 370, the same rotation as 10.
  const float y = 350.f + 20.f * turn.Elapsed();
  EXPECT_NEAR(Same(wheel.GetTransform().LocalRotation(), QuatFromEuler({0.f, y, 0.f})), 1.f, 1e-6f);
}

}  // namespace
