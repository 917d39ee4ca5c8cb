// The rank-title list: one row a title with its star range, dimmed until the player gets there.
#include <memory>

#include "character/user_data.h"
#include "salon/review/rank_title.h"
#include "support/engine_fixture.h"

namespace {

// Builds a hidden panel holding a card and a row container, plus a RankTitle on an inactive lobby
// object whose template makes plain text rows. A case fills the threshold table first and
// activates the lobby second, because enabling the lobby is what builds the rows. The cases then
// read the rows' ranges and colours against the star count in the shared user data, or run the
// clock through the panel's show and hide animations.
class RankList : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The user data is shared by the whole process, so it is reset here; otherwise the 250 stars
    // one case sets would undim rows in the next.
    UserData::SetInstance(nullptr);
    owned = std::make_unique<CharacterSO>();
    table = owned.get();
    lobby = &engine::CreateObject("Lobby");
    // Must stay inactive until a case has called Titles, or the rows would be built from an empty
    // table.
    lobby->SetActive(false);
    ranks = &lobby->AddComponent<RankTitle>();
    ranks->titles = table;
    panel = &engine::CreateObject("TitleRankPanel");
    card = &engine::CreateObject("Card");
    card->SetParent(panel);
    content = &engine::CreateObject("Rows");
    content->SetParent(card);
    panel->SetActive(false);
    ranks->_rankTitlePanel = panel;
    ranks->_content = content;
    ranks->_rankItemTemplate = [](engine::SceneObject& parent) -> RankItem& {
      engine::SceneObject& row = engine::CreateObject("row");
      row.SetParent(&parent);
      auto& item = row.AddComponent<RankItem>();
      auto text = [&row](const char* name) {
        engine::SceneObject& t = engine::CreateObject(name);
        t.SetParent(&row);
        return &t.AddComponent<engine::Text>();
      };
      item._rankStars = text("stars");
      item._rankTitle = text("title");
      item._rankStarsImage = text("chip");  // any graphic
      return item;
    };
  }
  void Titles(std::initializer_list<int> thresholds) {
    for (int t : thresholds) table->rankTitle.Add(t, {"Title" + std::to_string(t), glm::vec4(0.2f, 0.4f, 0.6f, 1)});
  }
  std::vector<std::string> Ranges() const {
    std::vector<std::string> out;
    for (const auto& item : ranks->_rankItems) out.push_back(item->_rankStars->GetText());
    return out;
  }

  std::unique_ptr<CharacterSO> owned;
  CharacterSO* table = nullptr;
  engine::SceneObject *lobby = nullptr, *panel = nullptr, *card = nullptr, *content = nullptr;
  RankTitle* ranks = nullptr;
};

TEST_F(RankList, RowsSpanFromEachThresholdToTheNext) {
  Titles({0, 50, 200});
  lobby->SetActive(true);
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"0-49", "50-199", "200+"}));
  lobby->SetActive(false);
  lobby->SetActive(true);  // enabled again: refreshed, not rebuilt
  // A second build that appended its rows would leave six children here.
  EXPECT_EQ(content->Children().size(), 3u);
}

TEST_F(RankList, AFirstThresholdAboveZeroStillStartsAtZero) {
  Titles({10, 40});
  lobby->SetActive(true);
  // A row ends one below the next threshold, 40 - 1 = 39, and the first row's own threshold of 10
  // is replaced by 0.
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"0-39", "40+"}));
}

TEST_F(RankList, RowsAboveThePlayersStarsAreDimmedAndKeepTheirColour) {
  Titles({0, 50, 200});
  UserData::Instance().star = 50;
  lobby->SetActive(true);
  // This reference is used again after Show below, which works because Show refreshes the existing
  // rows.
  const RankItem& top = *ranks->_rankItems[2];
  EXPECT_FLOAT_EQ(top._rankTitle->color.a, RankItem::kDimAlpha);
  EXPECT_FLOAT_EQ(top._rankTitle->color.r, 0.2f);
  EXPECT_FLOAT_EQ(top._rankStarsImage->color.a, RankItem::kDimAlpha);
  // The threshold is inclusive: 50 stars are enough for the row that starts at 50.
  EXPECT_FLOAT_EQ(ranks->_rankItems[1]->_rankTitle->color.a, 1.f);  // exactly at its start
  UserData::Instance().star = 250;
  ranks->Show();
  EXPECT_FLOAT_EQ(top._rankTitle->color.a, 1.f);
}

TEST_F(RankList, ShowGrowsTheCardAndHideDeactivatesThePanelThenCallsBack) {
  Titles({0});
  lobby->SetActive(true);
  ranks->Show();
  EXPECT_TRUE(panel->ActiveSelf());
  // The extra 0.05 s carries the clock past the animation's last frame.
  Seconds(RankTitle::kAnimSeconds + 0.05);
  EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1.f);
  bool called = false;
  ranks->Hide([&] { called = true; });
  Seconds(RankTitle::kAnimSeconds + 0.05);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(called);
}

}  // namespace
