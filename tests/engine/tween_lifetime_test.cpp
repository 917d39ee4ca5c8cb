// Tweens and the lives around them: owners freed mid-tween, callbacks that kill, complete or
// make tweens, and exceptions.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/animation/tween_system.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  int* calls = nullptr;
  TweenHandle spin, move;
  void Begin() {
    spin = To(
               *this, [this] { return angle; },
               [this](float v) {
                 angle = v;
                 ++*calls;
               },
               360.f, 1.f)
               .OnUpdate([this] { ++*calls; })
               .OnComplete([this] { ++*calls; })
               .OnKill([this] { ++*calls; });
    move = Move(Owner(), {0.f, 5.f, 0.f}, 1.f).SetOwner(*this).OnUpdate([this] { ++*calls; });
  }
};

TEST_F(TweenTest, FreedOwnerEndsItsTweensWithoutCallbacks) {
  int calls = 0;
  SceneObject& o = CreateObject("Spinner");
  Spinner& s = o.AddComponent<Spinner>();
  s.calls = &calls;
  s.Begin();
  const TweenHandle spin = s.spin, move = s.move;
  const TweenHandle own = Scale(o, 3.f, 1.f);  // the object's own, without callbacks
  Seconds(0.3);
  ASSERT_GT(calls, 0);
  Destroy(s);
  Frames(1);  // freed at the end of this frame
  const int before = calls;
  const float y = o.GetTransform().Position().y;
  Seconds(1.0);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(spin.IsActive() || move.IsActive());
  EXPECT_EQ(o.GetTransform().Position().y, y);
  EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(3.f));  // the object's own tween went on
  EXPECT_FALSE(own.IsActive());

  // Freed from inside a callback, while its tweens run.
  Holder& h = NewHolder();
  int completes = 0;
  const TweenHandle t = Tween(h, 1.f, 1.f)
                            .OnUpdate([this, &h] { W().DestroyScene(h.Owner().Scene()); })
                            .OnComplete([&] { ++completes; });
  Tween(h, 1.f, 1.f).OnComplete([&] { ++completes; });
  Seconds(1.2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(E().Tweens().LiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillCompleteOrRestartTweensAndStartNewOnes) {
  Holder &a = NewHolder("A"), &b = NewHolder("B"), &c = NewHolder("C");
  int updates = 0;
  TweenHandle self;
  self = Tween(a, 1.f, 1.f).OnUpdate([&] {
    ++updates;
    self.Kill();
  });

  // A roulette: each delayed call chains the next from its action.
  int spins = 0;
  std::function<void()> spin = [&] {
    if (++spins < 5) DelayedCall(a, 0.1f, spin);
  };
  DelayedCall(a, 0.1f, spin);

  // Completes another tween, then replays itself twice from its own on-complete.
  const TweenHandle other = Tween(b, 1.f, 10.f);
  int rounds = 0;
  TweenHandle again;
  again = Tween(c, 1.f, 0.1f).OnComplete([&] {
    other.Complete();
    if (++rounds < 3) again.Restart();
  });

  // Makes enough tweens to grow the pool while the update walks it.
  bool burst = false;
  Tween(a, 2.f, 0.05f).OnUpdate([&] {
    if (std::exchange(burst, true)) return;
    for (int i = 0; i < 300; ++i) DelayedCall(c, 0.01f * static_cast<float>(i % 7), [] {});
  });

  // A setter that kills its own tween and then goes on using what it captured.
  TweenHandle setterKills;
  float seen = 0;
  setterKills = To(
      c, [] { return 0.f; },
      [&seen, &setterKills, name = std::string(64, 'x')](float v) {
        setterKills.Kill();
        seen = v + static_cast<float>(name.size());
      },
      1.f, 1.f);

  Seconds(0.8);
  EXPECT_GE(seen, 64.f);
  EXPECT_FALSE(setterKills.IsActive());
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(spins, 5);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(a.value, 2.f);
  EXPECT_EQ(b.value, 1.f);
  EXPECT_FALSE(other.IsActive() || again.IsActive());
  EXPECT_EQ(E().Tweens().LiveCount(), 0u);
}

TEST_F(TweenTest, AnExceptionKillsThatTweenAlone) {
  expectedErrors = 2;
  log::Capture capture;
  Holder &a = NewHolder("A"), &b = NewHolder("B"), &c = NewHolder("C");
  int kills = 0;
  const TweenHandle badSetter =
      To(
          a, [&a] { return a.value; }, [](float) { throw std::runtime_error("setter broke"); }, 1.f,
          1.f)
          .OnKill([&] { ++kills; });
  const TweenHandle badCallback =
      Tween(b, 1.f, 0.1f)
          .OnComplete([] { throw std::runtime_error("callback broke"); })
          .OnKill([&] { ++kills; });
  const TweenHandle fine = Tween(c, 1.f, 0.2f);
  Seconds(0.3);
  EXPECT_FALSE(badSetter.IsActive() || badCallback.IsActive() || fine.IsActive());
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(b.value, 1.f);
  EXPECT_EQ(c.value, 1.f);
  EXPECT_TRUE(capture.Contains(a.DebugPath() + " tween"));
  EXPECT_TRUE(capture.Contains("setter broke"));
  EXPECT_TRUE(capture.Contains(b.DebugPath() + " tween"));
  EXPECT_TRUE(capture.Contains("callback broke"));
}

}  // namespace
