// The HUD effects on a real canvas, laid out every frame: sprays that fly through the layout,
// counters that count from what they show, the review text and the emoji spray.
#include <set>

#include "engine/ui_fixture.h"
#include "salon/ui/effect_system.h"

namespace {

// A power of two, so frame times add up without rounding and 64 frames make exactly one second.
// The checks on single frames below rely on this.
constexpr double kTick = 1.0 / 64;
constexpr float kDeviation = 100;

glm::vec3 WorldOf(const engine::SceneObject& o) { return o.GetTransform().Position(); }

// Wires one effect component to a canvas with separate start and target points for coins and
// stars. Gold begins at "500" and stars at "0", and the tests count on those values.
class Effects : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // An off-centre parent, so that a pool sprite's anchored position differs from its position.
    content = &At("goldContent", {700, 400}, {300, 300});
    fx = &engine::CreateObject("Effects").AddComponent<EffectSystem>();
    fx->deviation = kDeviation;
    fx->goldContent = content;
    fx->goldObj = Spawner("coin");
    fx->starObj = Spawner("star");
    fx->startPos = &At("startPos", {540, 900}, {10, 10});
    fx->targetPos = &At("goldIcon", {120, 1800}, {10, 10});
    fx->starStartPos = &At("starStartPos", {540, 700}, {10, 10});
    fx->starTargetPos = &At("starIcon", {960, 1800}, {10, 10});
    fx->goldTxt = &At("goldTxt", {200, 1800}, {200, 80}).AddComponent<engine::Text>("500");
    fx->starTxt = &At("starTxt", {900, 1800}, {200, 80}).AddComponent<engine::Text>("0");
    Run(kTick);  // laid out, then the first frame
  }

  // Makes a factory that the component calls with the parent it wants. The name is captured by
  // value because the factory outlives this call.
  static EffectSystem::Spawner Spawner(std::string name) {
    return [name](engine::SceneObject& parent) -> engine::SceneObject& {
      auto& o = engine::CreateUiObject(name, &parent, {40, 40});
      o.AddComponent<engine::UiImage>();
      return o;
    };
  }
  // Runs whole frames, rounded to the nearest: 1.15 s is 73.6 ticks, so 74 frames. A test that
  // needs one long frame calls Step itself.
  void Run(double seconds) {
    for (int n = static_cast<int>(seconds / kTick + 0.5); n > 0; --n) E().Step(kTick);
  }
  int Gold() const { return EffectSystem::ReadCount(fx->goldTxt->GetText()); }

  engine::SceneObject* content = nullptr;
  EffectSystem* fx = nullptr;
};

// Pointers to members let one test body check both sprays, each with its own pool, start, cached
// centre, target and size.
struct SprayCase {
  const char* name;
  void (*spray)(EffectSystem&);  // a plain function: member-function pointers trip the sanitizers
  std::vector<engine::Ref<engine::SceneObject>> EffectSystem::*pool;
  engine::Ref<engine::SceneObject> EffectSystem::*from;
  glm::vec2 EffectSystem::*centre;
  engine::Ref<engine::SceneObject> EffectSystem::*to;
  std::size_t size;
};
const SprayCase kSprays[] = {
    {"coins", [](EffectSystem& e) { e.ClaimGoldAnim(); }, &EffectSystem::goldTrs, &EffectSystem::startPos,
     &EffectSystem::vStartPos, &EffectSystem::targetPos, 10},
    {"stars", [](EffectSystem& e) { e.IncreaseStarAnim(); }, &EffectSystem::starTrs, &EffectSystem::starStartPos,
     &EffectSystem::vStarStartPos, &EffectSystem::starTargetPos, 7},
};

TEST_F(Effects, TheFirstFrameMakesBothPoolsHiddenUnderTheContentAndClearsAlpha0) {
  EXPECT_EQ(fx->goldTrs.size(), 10u);
  EXPECT_EQ(fx->starTrs.size(), 7u);
  // Both pools share one parent: 10 coins and 7 stars.
  EXPECT_EQ(content->Children().size(), 17u);
  for (const auto* pool : {&fx->goldTrs, &fx->starTrs})
    for (const auto& sprite : *pool) {
      EXPECT_FALSE(sprite->ActiveSelf());
      EXPECT_EQ(sprite->Parent(), content);
    }
  // The start points are cached as flat world positions, which the spray test later uses as the
  // centre of the burst.
  EXPECT_EQ(fx->vStartPos, glm::vec2(WorldOf(*fx->startPos)));
  EXPECT_EQ(fx->vStarStartPos, glm::vec2(WorldOf(*fx->starStartPos)));
  EXPECT_EQ(fx->alpha0, glm::vec4(1, 1, 1, 0));
}

TEST_F(Effects, ASprayBurstsAroundTheStartHoldsThenLandsOnItsCounterAndHides) {
  for (const SprayCase& c : kSprays) {
    SCOPED_TRACE(c.name);
    const auto& pool = fx->*(c.pool);
    const glm::vec2 centre = fx->*(c.centre);
    ASSERT_EQ(pool.size(), c.size);
    c.spray(*fx);
    for (const auto& s : pool) {
      EXPECT_TRUE(s->ActiveSelf());
      // Checked before any frame runs: the sprites must be placed at the start by the call itself,
      // or they would show for a moment where the last flight ended.
      EXPECT_NEAR(glm::distance(WorldOf(*s), WorldOf(*(fx->*(c.from)))), 0.f, 1e-3f);
    }
    // 0.2 s in one frame: every sprite has ended its burst (0.1 to 0.2 s) and none has left, as
    // each holds at least 0.1 s.
    E().Step(0.2);
    float lowest = 1e9f, highest = -1e9f;
    for (const auto& s : pool) {
      const glm::vec3 p = WorldOf(*s);
      // The burst is twice as wide as it is high: up to 100 either side in x but 50 in y.
      EXPECT_LE(std::abs(p.x - centre.x), kDeviation + 1e-3f);
      EXPECT_LE(std::abs(p.y - centre.y), kDeviation / 2 + 1e-3f);
      lowest = std::min(lowest, p.x), highest = std::max(highest, p.x);
    }
    // The places may span 200 in x; a span of 50 or less would mean that the sprites are bunched
    // together.
    EXPECT_GT(highest - lowest, kDeviation / 2) << "the sprites should spread";
    Run(1.15);  // 1.35 s: the longest burst, hold and flight
    for (const auto& s : pool) {
      EXPECT_FALSE(s->ActiveSelf());
      EXPECT_NEAR(glm::distance(WorldOf(*s), WorldOf(*(fx->*(c.to)))), 0.f, 1e-2f);
    }
  }
}

TEST_F(Effects, ASecondSprayReusesTheSamePoolWhileTheFirstIsInFlight) {
  // Taken after the pools exist, so an equal count at the end shows that the second spray created
  // nothing.
  const std::size_t objects = W().ObjectCount();
  fx->ClaimGoldAnim();
  Run(0.5);
  fx->ClaimGoldAnim();
  // Coins still in flight are pulled back to the start at once and must not be moved on by the
  // first spray.
  for (const auto& coin : fx->goldTrs) {
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_NEAR(glm::distance(WorldOf(*coin), WorldOf(*fx->startPos)), 0.f, 1e-3f);
  }
  Run(2);
  EXPECT_EQ(W().ObjectCount(), objects);
  EXPECT_EQ(content->Children().size(), 17u);
  for (const auto& coin : fx->goldTrs) {
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_NEAR(glm::distance(WorldOf(*coin), WorldOf(*fx->targetPos)), 0.f, 1e-2f);
  }
}

TEST_F(Effects, ACounterShowsWholeValuesTowardItsTargetAndEndsOnIt) {
  for (auto [from, to] : {std::pair{500, 800}, std::pair{800, 500}}) {
    SCOPED_TRACE(testing::Message() << from << " -> " << to);
    fx->goldTxt->SetText(std::to_string(from));
    fx->GoldTextAnim(to, 1);
    // Index 0 is the text before any frame, so shown[i] is the text after i frames.
    std::vector<int> shown{Gold()};
    // Six frames more than the one-second count needs, to catch a write after the end.
    for (int frame = 0; frame < 70; ++frame) {
      Run(kTick);
      const std::string text = fx->goldTxt->GetText();
      ASSERT_EQ(text, std::to_string(EffectSystem::ReadCount(text))) << "a plain whole number";
      shown.push_back(Gold());
    }
    EXPECT_EQ(shown.front(), from);
    EXPECT_EQ(shown.back(), to);
    const int direction = to > from ? 1 : -1;
    // Multiplying by the direction lets one check serve both ways: a falling count must never rise
    // either.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE((shown[i] - shown[i - 1]) * direction, 0) << i;
    // One frame before the end, 500 to 800 stands at 795.3 and shows 795, while 800 to 500 stands
    // at 504.7 and shows 504. Rounding to nearest would give 505.
    EXPECT_EQ(shown[63], static_cast<int>(from + (to - from) * 63.0 / 64)) << "linear in time, truncated";
    EXPECT_EQ(shown[64], to) << "done after one second";
  }
}

TEST_F(Effects, ASecondCountStartsFromTheShownNumberAndTheFirstStopsWriting) {
  fx->GoldTextAnim(800, 1);
  fx->StarTextAnim(40, 2);
  Run(0.5);
  const int halfway = Gold();
  // Half of the way from 500 to 800.
  EXPECT_EQ(halfway, 650);
  fx->GoldTextAnim(1000, 1);
  EXPECT_EQ(Gold(), halfway);
  // Three counts were started, but the second gold count took the place of the first.
  EXPECT_EQ(E().GetScheduler().RunningCount(), 2u) << "one count for each counter";
  int previous = halfway;
  for (int frame = 0; frame < 64; ++frame) {
    Run(kTick);
    EXPECT_GE(Gold(), previous);
    previous = Gold();
  }
  EXPECT_EQ(Gold(), 1000);
  // 1.5 s of its 2 s have passed, so three quarters of 40.
  EXPECT_EQ(fx->starTxt->GetText(), "30") << "the star counter runs on by itself";
  Run(1);
  EXPECT_EQ(fx->starTxt->GetText(), "40");
  EXPECT_EQ(Gold(), 1000);
}

TEST_F(Effects, CountsAtOnceForTimeZeroOrWhileInactiveAndFromZeroForAnUnreadableText) {
  fx->GoldTextAnim(1234, 0);
  EXPECT_EQ(fx->goldTxt->GetText(), "1234");
  fx->goldTxt->SetText("lots");
  fx->GoldTextAnim(64, 1);
  // Text that is no number counts as 0, so the count to 64 begins there and is at 32 after half a
  // second.
  EXPECT_EQ(Gold(), 0);
  Run(0.5);
  EXPECT_EQ(Gold(), 32);
  fx->Owner().SetActive(false);
  // No frame runs after this call, so the full value must be written by the call itself and not by
  // a count that an inactive object could not carry on.
  fx->GoldTextAnim(90, 1);
  EXPECT_EQ(fx->goldTxt->GetText(), "90");
}

TEST(CounterText, ReadsPlainWholeNumbersAndZeroForAnythingElse) {
  // Outer spaces and a sign are accepted, but the rest must be digits to the end: "12x" gives 0,
  // not 12. A number too large for int also gives 0 and is not cut to the limit.
  const std::pair<const char*, int> cases[] = {
      {"500", 500}, {" 42 ", 42}, {"-7", -7}, {"+9", 9},          {"", 0},
      {"abc", 0},   {"12x", 0},   {"1 2", 0}, {"99999999999", 0}, {"3.5", 0},
  };
  for (auto [text, value] : cases) EXPECT_EQ(EffectSystem::ReadCount(text), value) << '"' << text << '"';
}

// Adds three hidden texts, one for each grade, and a start and end point that differ only in
// height.
class Reviews : public Effects {
 protected:
  void SetUp() override {
    Effects::SetUp();
    for (int grade = 0; grade < 3; ++grade) {
      auto& text = At(("review" + std::to_string(grade)).c_str(), {540, 1000}, {300, 100});
      text.SetActive(false);
      fx->textImgs.emplace_back(text);
    }
    fx->reviewTextStartPos = &At("reviewStart", {300, 1100}, {10, 10});
    fx->reviewTextEndPos = &At("reviewEnd", {300, 1400}, {10, 10});
    Run(kTick);
  }
  engine::SceneObject& Text(int grade) { return *fx->textImgs[grade]; }
  // The share of the rise that is done, 0 at the start and 1 at the end. Dividing by the signed
  // distance makes it work whichever way the world's y axis runs.
  float Travelled(int grade) {
    const glm::vec3 from = WorldOf(*fx->reviewTextStartPos), to = WorldOf(*fx->reviewTextEndPos);
    return (WorldOf(Text(grade)).y - from.y) / (to.y - from.y);
  }
};

TEST_F(Reviews, AReviewTextGrowsWhileItRisesThenHides) {
  fx->ShowReviewText(2);
  // With three texts, 3 and -1 lie just outside both ends and must show nothing.
  fx->ShowReviewText(3);
  fx->ShowReviewText(-1);
  EXPECT_TRUE(Text(2).ActiveSelf());
  EXPECT_FALSE(Text(0).ActiveSelf());
  EXPECT_FALSE(Text(1).ActiveSelf());
  EXPECT_FLOAT_EQ(Text(2).GetTransform().LocalScale().x, 0.f);
  EXPECT_NEAR(Travelled(2), 0.f, 1e-4f);
  // Growth is complete after one second while the rise goes on; the rise ends by 1.25 s, and the
  // text hides then.
  Run(1);
  EXPECT_FLOAT_EQ(Text(2).GetTransform().LocalScale().x, 1.f);
  EXPECT_GT(Travelled(2), 0.5f);
  EXPECT_LT(Travelled(2), 1.f);
  Run(0.25);
  EXPECT_FALSE(Text(2).ActiveSelf());
  EXPECT_NEAR(Travelled(2), 1.f, 1e-4f);
}

TEST_F(Reviews, ASecondReviewOfTheSameGradeRestartsIt) {
  fx->ShowReviewText(1);
  Run(0.75);
  fx->ShowReviewText(1);
  EXPECT_FLOAT_EQ(Text(1).GetTransform().LocalScale().x, 0.f);
  EXPECT_NEAR(Travelled(1), 0.f, 1e-4f);
  // 1.5 s after the first call, when its rise would have ended and hidden the text. Still being
  // visible shows that the restart cancelled it.
  Run(0.75);  // past the end of the first rise
  EXPECT_TRUE(Text(1).ActiveSelf());
  EXPECT_LT(Travelled(1), 1.f);
  Run(0.5);
  EXPECT_FALSE(Text(1).ActiveSelf());
}

// Adds three hidden emoji images and four faces to each list, one more than the sprays draw from,
// so that a wrong range can be noticed.
class Emojis : public Effects {
 protected:
  void SetUp() override {
    Effects::SetUp();
    for (int k = 0; k < 3; ++k) {
      auto& o = At(("emoji" + std::to_string(k)).c_str(), {540, 600}, {80, 80});
      o.SetActive(false);
      fx->emojiImg.emplace_back(o.AddComponent<engine::UiImage>());
    }
    for (int i = 0; i < 4; ++i) {
      engine::Sprite good, bad;
      good.name = "good" + std::to_string(i);
      bad.name = "bad" + std::to_string(i);
      fx->goodEmojiSprs.push_back(good);
      fx->badEmojiSprs.push_back(bad);
    }
    fx->emojiRvStartPos = &At("emojiStart", {540, 500}, {10, 10});
    fx->emojiRvEndPos = &At("emojiEnd", {540, 1300}, {10, 10});
    Run(kTick);
  }
  engine::UiImage& Emoji(int k) { return *fx->emojiImg[k]; }
};

TEST_F(Emojis, EmojisLeaveATenthApartRiseByTheSameOffsetAndFadeOut) {
  fx->ShowReviewEmoji(true);
  std::vector<glm::vec3> offsets(3);
  // -1 marks an emoji that has not been seen yet, as 0 is a valid launch time.
  std::vector<double> launched(3, -1);
  for (double t = 0; t < 2.2; t += kTick) {
    for (int k = 0; k < 3; ++k) {
      // Looks at an emoji only on the first frame it is active, while its distance from the start
      // is still the random offset it was given.
      if (launched[k] >= 0 || !Emoji(k).Owner().ActiveSelf()) continue;
      launched[k] = t;
      offsets[k] = WorldOf(Emoji(k).Owner()) - WorldOf(*fx->emojiRvStartPos);
      EXPECT_EQ(Emoji(k).color, glm::vec4(1));
    }
    // True for exactly one frame, the first at or after 0.4 s, when the first emoji must still be
    // opaque.
    if (t >= 0.4 && t < 0.4 + kTick) {
      EXPECT_EQ(Emoji(0).color.a, 1.f) << "the fade waits half a second";
      EXPECT_TRUE(Emoji(0).Owner().ActiveSelf());
    }
    Run(kTick);
  }
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Launches are expected at 0, 0.1 and 0.2 s, give or take a frame, since they are noticed only
    // between frames.
    EXPECT_NEAR(launched[k], 0.1 * k, kTick);
    EXPECT_LE(std::abs(offsets[k].x), 2 * kDeviation);
    EXPECT_LE(std::abs(offsets[k].y), 0.75f * kDeviation);
    EXPECT_NEAR(WorldOf(Emoji(k).Owner()).z, 0.f, 1e-4f);
    // The same offset applies at both ends, so the emojis rise side by side and do not meet at one
    // point.
    const glm::vec3 landed = WorldOf(Emoji(k).Owner()) - WorldOf(*fx->emojiRvEndPos);
    EXPECT_NEAR(glm::distance(landed, offsets[k]), 0.f, 1e-2f);
    EXPECT_FALSE(Emoji(k).Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Emoji(k).color.a, 0.f);
    ASSERT_TRUE(Emoji(k).sprite);
    EXPECT_EQ(Emoji(k).sprite->name.substr(0, 4), "good");
  }
  EXPECT_NE(offsets[0], offsets[1]);
}

TEST_F(Emojis, FacesComeFromTheFirstThreeOfTheChosenList) {
  std::set<std::string> drawn;
  // Twelve sprays of three give 36 draws, enough for each of the three faces to be expected at
  // least once.
  for (int spray = 0; spray < 12; ++spray) {
    fx->ShowReviewEmoji(false);
    // Past 0.2 s the last emoji has launched too, so all three carry a face from this spray. The
    // two seconds after the reading let the spray finish before the next.
    Run(0.25);
    for (int k = 0; k < 3; ++k) drawn.insert(Emoji(k).sprite->name);
    Run(2);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"bad0", "bad1", "bad2"}));
}

}  // namespace
