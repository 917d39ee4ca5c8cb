/*
 * Builds sequences of tweens, callbacks and gaps, steps the engine through them, and checks what
 * ran, when, and which values were left behind. Callbacks made by Note write a name and the clock
 * time into a log that the fixture holds, and ExpectEvents compares that log with a list in
 * running order. Expected times are clock times, so a test that uses them builds its sequence
 * before it steps a frame.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/tween_system.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

class TweenSequenceTest : public TweenTest {
 protected:
  struct Event {
    std::string what;
    double at;
  };
  std::vector<Event> events;
  // The closure owns the name and reads the clock when it runs, so the stamp belongs to the frame
  // that ran it. It points at the fixture.
  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { events.push_back({what, Now()}); };
  }
  // Each event ran in the first frame at or after its time.
  void ExpectEvents(const std::vector<Event>& expected) {
    // A failed assert leaves this helper only, which keeps the loop from reading past a shorter
    // log; the calling test goes on.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(events[i].what, expected[i].what);
      // At 61 frames a second an event due at 0.5 runs at 31/61 = 0.508. One frame sooner, 0.492,
      // fails here, and one later, 0.525, fails the next check.
      EXPECT_GE(events[i].at, expected[i].at - 1e-6) << expected[i].what;
      EXPECT_LT(events[i].at, expected[i].at + kFrame + 1e-6) << expected[i].what;
    }
  }
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
  SceneObject& card = CreateObject("Card");
  Holder& owner = NewHolder();
  // The timeline: move 0 to 0.5, scale joined to it from 0 to 0.25, a gap to 0.75, the callback
  // there, and the second move to 1.25. The inserted call runs at 0.1 + 0.1 = 0.2. Neither insert
  // reaches past the end, so the length stays 0.5 + 0.25 + 0.5.
  const SequenceHandle seq =
      Sequence(owner)
          .Append(
              MoveLocal(card, {1.f, 0.f, 0.f}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("move")))
          .Join(Scale(card, 2.f, 0.25f).OnComplete(Note("scale")))
          .AppendInterval(0.25f)
          .AppendCallback(Note("callback"))
          .Append(MoveLocal(card, {1.f, 1.f, 0.f}, 0.5f)
                      .SetEase(Ease::Linear)
                      .OnComplete(Note("again")))
          .Insert(0.1f, DelayedCall(owner, 0.1f, Note("inserted")))
          .InsertCallback(0.6f, Note("at 0.6"));
  seq.OnComplete(Note("sequence"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

  Seconds(1.0);
  const glm::vec3 p = card.GetTransform().LocalPosition();
  EXPECT_EQ(p.x, 1.f);  // the second move read its start where the first one ended
  // The second move starts at 0.75 and is linear over 0.5, so y equals the fraction of it that has
  // passed.
  EXPECT_NEAR(p.y, (seq.Elapsed() - 0.75f) / 0.5f, 1e-5f);
  Seconds(0.5);
  EXPECT_EQ(card.GetTransform().LocalPosition(), glm::vec3(1.f, 1.f, 0.f));
  EXPECT_EQ(card.GetTransform().LocalScale(), glm::vec3(2.f));
  EXPECT_FALSE(seq.IsActive());
  // Listed by time, not in the order of building. At 1.25 the last item completes before the
  // sequence does.
  ExpectEvents({{"inserted", 0.2},
                {"scale", 0.25},
                {"move", 0.5},
                {"at 0.6", 0.6},
                {"callback", 0.75},
                {"again", 1.25},
                {"sequence", 1.25}});
}

TEST_F(TweenSequenceTest, AZeroLengthTweenWaitsForTheSequenceToReachIt) {
  SceneObject& panel = CreateObject("Panel");
  // With no length it takes the scale to 0 as soon as it is made; joining the sequence undoes
  // that.
  const TweenHandle hide = Scale(panel, 0.f, 0.f);
  // The prepended gap shifts both items: the move runs from 0.25 to 0.75, and the hide falls at
  // 0.75.
  const SequenceHandle seq = Sequence(panel)
                                 .Append(MoveLocal(panel, {0.f, 1.f, 0.f}, 0.5f))
                                 .Append(hide)
                                 .PrependInterval(0.25f);
  hide.OnComplete(Note("hidden"));  // it lives again: this runs when the sequence gets there
  EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(1.f));  // given back its start value
  EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
  Seconds(0.7);
  EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(1.f));
  EXPECT_GT(panel.GetTransform().LocalPosition().y, 0.5f);
  Seconds(0.1);
  EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(0.f));
  ExpectEvents({{"hidden", 0.75}});
}

TEST_F(TweenSequenceTest, LoopsReplayFromStartValuesAndYoyoCallsOnlyGoingForward) {
  struct Case {
    LoopType type;
    float end;
    int calls;
  };
  // The callback sits at the end of the loop, at 0.2. Restart passes it forward twice; Yoyo plays
  // its second loop backward, so it calls once and ends at 0.
  for (const Case c : {Case{LoopType::Restart, 1.f, 2}, Case{LoopType::Yoyo, 0.f, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Holder& h = NewHolder();
    int calls = 0, steps = 0;
    const SequenceHandle seq =
        Sequence(h).Append(Tween(h, 1.f, 0.2f).SetEase(Ease::Linear)).AppendCallback([&] {
          ++calls;
        });
    seq.SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    Seconds(0.3);  // in the second loop
    // Elapsed counts through both loops: 0.3 / 0.2 - 1 = 0.5, half of the second loop.
    const float f = seq.Elapsed() / 0.2f - 1.f;
    EXPECT_NEAR(h.value, c.type == LoopType::Yoyo ? 1.f - f : f, 1e-5f);
    Seconds(0.2);
    EXPECT_EQ(h.value, c.end);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(seq.IsActive());
  }
}

TEST_F(TweenSequenceTest, RestartRewindsTheLastItemFirstAndCompleteRunsWhatItPasses) {
  SceneObject& card = CreateObject("Card");
  const SequenceHandle seq =
      Sequence(card)
          .Append(MoveLocal(card, {1.f, 0.f, 0.f}, 0.5f))
          .AppendCallback(Note("half"))
          .Append(MoveLocal(card, {1.f, 1.f, 0.f}, 0.5f).OnComplete(Note("moved")));
  seq.OnComplete(Note("done"));
  Seconds(0.75);
  // Without this the rewind below could pass with the second move never begun.
  ASSERT_GT(card.GetTransform().LocalPosition().y, 0.f);
  // Both moves write the same position. Undoing the second gives (1, 0, 0), then undoing the first
  // gives the origin; the other order would leave the card at (1, 0, 0).
  seq.Restart();
  EXPECT_EQ(card.GetTransform().LocalPosition(), glm::vec3(0.f));
  Seconds(0.25);
  EXPECT_EQ(card.GetTransform().LocalPosition().y, 0.f);
  seq.Complete();
  EXPECT_EQ(card.GetTransform().LocalPosition(), glm::vec3(1.f, 1.f, 0.f));
  EXPECT_FALSE(seq.IsActive());
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].what, "half");
  EXPECT_EQ(events[1].what, "half");  // again after the restart, then the rest at once
  EXPECT_EQ(events[2].what, "moved");
  EXPECT_EQ(events[3].what, "done");
}

TEST_F(TweenSequenceTest, ItemsEndWithTheSequenceOrAloneWithTheirOwner) {
  log::Capture capture;
  Holder &gone = NewHolder("Gone"), &stays = NewHolder("Stays");
  int goneCalls = 0, done = 0;
  const TweenHandle first =
      To(
          gone, [&gone] { return gone.value; }, [&gone](float v) { gone.value = v; }, 1.f, 0.2f)
          .OnComplete([&] { ++goneCalls; });
  const SequenceHandle seq = Sequence(stays).Append(first).Append(Tween(stays, 1.f, 0.2f));
  seq.OnComplete([&] { ++done; });
  // This and the append of the sequence to itself are both refused with the same message, hence
  // the count of two.
  Sequence(stays).Append(first);  // already in one: logged, ignored
  seq.Append(seq);
  EXPECT_EQ(capture.Count("one sequence only"), 2u);

  Frames(2);
  // Takes only the first item away. The sequence still runs on to the tween of the other owner and
  // completes.
  Destroy(gone.Owner());
  Seconds(0.5);
  EXPECT_EQ(goneCalls, 0);
  EXPECT_EQ(stays.value, 1.f);
  EXPECT_EQ(done, 1);

  int kills = 0;
  const TweenHandle item = Tween(stays, 0.f, 1.f).OnKill([&] { ++kills; });
  // The kill has to pass through the inner sequence to reach the item, and must run its on-kill
  // once.
  const SequenceHandle outer = Sequence(stays).Append(Sequence(stays).Append(item));
  Frames(5);
  outer.Kill();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(item.IsActive());
  EXPECT_EQ(E().Tweens().LiveCount(), 0u);
}

}  // namespace
