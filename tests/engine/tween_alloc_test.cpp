// A warm frame with 200 running tweens of every kind allocates nothing.
#include <memory>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "engine/animation/tween_system.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, AWarmFrameOf200TweensAllocatesNothing) {
  int updates = 0, steps = 0;
  for (int i = 0; i < 40; ++i) {
    Holder& h = NewHolder();
    Tween(h, 1.f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
    SceneObject& o = h.Owner();
    Move(o, {1.f, 2.f, 3.f}, 0.3f).SetLoops(-1, LoopType::Incremental);
    Turn(o, glm::vec3(0.f, 90.f, 0.f), 0.7f).SetLoops(-1, LoopType::Restart).SetRealTime();
    if (i < 20) ShakeScale(o, 0.4f, 0.2f).SetLoops(-1).OnStepComplete([&steps] { ++steps; });
    if (i % 4 == 0) {  // ten sequences of three items and a callback, and ten delayed calls
      Sequence(h)
          .Append(MoveLocal(o, {0.f, 1.f, 0.f}, 0.2f))
          .Join(Scale(o, 2.f, 0.1f))
          .AppendCallback([&steps] { ++steps; })
          .Append(TurnLocal(o, glm::quat(1.f, 0.f, 0.f, 0.f), 0.2f))
          .SetLoops(-1, LoopType::Yoyo);
      DelayedCall(h, 100.f, [] {});
    }
  }
  Seconds(1.0);  // past every tween's start, through loop turns
  constexpr std::size_t kRunning = 40 * 3 + 20 + 10 * 5 + 10;
  static_assert(kRunning == 200);
  ASSERT_EQ(E().Tweens().LiveCount(), kRunning);

  alloc_counter::Start();
  Seconds(2.0);
  for (int i = 0; i < 60; ++i) E().Tweens().Update();
  EXPECT_EQ(alloc_counter::Stop(), 0);
  alloc_counter::Start();  // the counter does see allocations
  auto seen = std::make_unique<int>(1);
  EXPECT_EQ(alloc_counter::Stop(), 1);
  EXPECT_GT(updates, 0);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(E().Tweens().LiveCount(), kRunning);
}

}  // namespace
