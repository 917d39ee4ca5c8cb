// A result row: the place, name, stars and gold of its table row, and the player's boosters.
#include "salon/review/results_row.h"
#include "support/engine_fixture.h"

namespace {

// Puts a ResultsRow on a bare object with four texts and an outline, then fills it through
// SetInfor with a zero-based rank, a name and a star count. The boosters come from a replaceable
// function, so each case picks its own multiples without a booster manager. The texts are read
// right after the fill and again once the clock has run through the delay and the count.
class ResultRow : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& o = engine::CreateObject("row");
    row = &o.AddComponent<ResultsRow>();
    auto text = [&o](const char* name) {
      engine::SceneObject& t = engine::CreateObject(name);
      t.SetParent(&o);
      return &t.AddComponent<engine::Text>();
    };
    row->place = text("place");
    row->player = text("player");
    row->star = text("star");
    row->gold = text("gold");
    outline = &engine::CreateObject("outline");
    outline->SetParent(&o);
    row->userOutLine = outline;
  }
  std::string Star() const { return row->star->GetText(); }
  std::string Gold() const { return row->gold->GetText(); }

  ResultsRow* row = nullptr;
  engine::SceneObject* outline = nullptr;
};

TEST_F(ResultRow, FillsTheRowOfItsRankAndMarksOnlyThePlayer) {
  // The star multiple comes first and the gold multiple second.
  row->boosterMultiples = [] { return ResultsRow::Multiples{2, 2}; };
  row->SetInfor(2, "Mika", 26);  // boosters are the player's alone
  EXPECT_EQ(row->place->GetText(), "3");
  EXPECT_EQ(row->player->GetText(), "Mika");
  EXPECT_EQ(Star(), "26");
  EXPECT_EQ(Gold(), "100");
  EXPECT_FALSE(outline->ActiveSelf());
  row->SetInfor(0, "You", 34);
  EXPECT_TRUE(outline->ActiveSelf());
  row->SetInfor(6, "Bea", 1);  // past the table's end: no gold
  EXPECT_EQ(Gold(), "0");
}

TEST_F(ResultRow, PlayerBoostersReadAsMultiplesThenCountToTheProduct) {
  struct Case {
    std::optional<ResultsRow::Multiples> boosters;
    int rank, stars;
    const char *starAtFirst, *goldAtFirst, *starAtEnd, *goldAtEnd;
  };
  // A multiple of 1 is left out of the text: with {2, 1} the stars read "2 x 7" while the gold is
  // a plain "300".
  const Case cases[] = {
      {ResultsRow::Multiples{2, 1}, 0, 7, "2 x 7", "300", "14", "300"},
      {ResultsRow::Multiples{1, 1}, 0, 7, "7", "300", "7", "300"},
      {ResultsRow::Multiples{1, 2}, 1, 9, "9", "2 x 150", "9", "300"},
      {ResultsRow::Multiples{1.5f, 1.5f}, 4, 7, "1.5 x 7", "1.5 x 20", "10", "30"},  // 10.5: half to even
      {std::nullopt, 0, 7, "7", "300", "7", "300"},                                  // no booster manager
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.starAtFirst);
    row->boosterMultiples = [&c] { return c.boosters; };
    // The same row serves every case, so each fill must also replace the final numbers of the case
    // before.
    row->SetInfor(c.rank, "You", c.stars);
    EXPECT_EQ(Star(), c.starAtFirst);
    EXPECT_EQ(Gold(), c.goldAtFirst);
    Seconds(ResultsRow::kCountDelaySeconds - 0.1);
    EXPECT_EQ(Star(), c.starAtFirst);  // still waiting
    // The first 0.1 s finishes the delay, and the last 0.05 s makes sure the count has reached its
    // end.
    Seconds(0.1 + ResultsRow::kCountSeconds + 0.05);
    EXPECT_EQ(Star(), c.starAtEnd);
    EXPECT_EQ(Gold(), c.goldAtEnd);
  }
}

TEST_F(ResultRow, CountPassesThroughTheValuesBetween) {
  row->boosterMultiples = [] { return ResultsRow::Multiples{1, 2}; };
  row->SetInfor(0, "You", 5);
  Seconds(ResultsRow::kCountDelaySeconds + ResultsRow::kCountSeconds / 2);
  // If the count had not begun, the text would still be "2 x 300", which parses as 2 and fails the
  // lower bound.
  const int halfway = std::stoi(Gold());
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 600);
}

TEST_F(ResultRow, ANewFillReplacesAPendingCount) {
  row->boosterMultiples = [] { return ResultsRow::Multiples{2, 2}; };
  row->SetInfor(0, "You", 7);
  Seconds(1);
  row->SetInfor(1, "Juno", 3);
  // Long enough for the first fill's count to have ended too; had it survived, it would have
  // written 14 stars and 600 gold over Juno's row.
  Seconds(ResultsRow::kCountDelaySeconds + ResultsRow::kCountSeconds);
  EXPECT_EQ(Star(), "3");
  EXPECT_EQ(Gold(), "150");
}

TEST(ResultRowRounding, HalvesGoToEven) {
  // 10.5 tells this rule from rounding halves up, which gives 11, and 11.5 tells it from
  // truncation, which also gives 11.
  EXPECT_EQ(ResultsRow::RoundEven(10.5), 10);
  EXPECT_EQ(ResultsRow::RoundEven(11.5), 12);
  EXPECT_EQ(ResultsRow::RoundEven(11.4), 11);
}

}  // namespace
