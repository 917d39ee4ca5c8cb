// The round's screens on the real HUD: every entry registered, every screen drawn at phone and
// tablet shapes (pictures go to the build folder's kit-sheets/) and held to the look's rules, and
// the controls that present things answering fingers through the hit test.
#include <functional>

#include <fmt/format.h>

#include "character/character_so.h"
#include "character/theme_so.h"
#include "character/user_data.h"
#include "engine/ui/ui_probe.h"
#include "scenes/hud.h"
#include "scenes/kit/parts.h"
#include "scenes/round/screens.h"
#include "scenes/round/widgets_result_table.h"
#include "scenes/screens_fixture.h"

namespace {

// Portrait shapes at 9:16, 3:7 and 3:4. Look leaves the window at the last one, so a tap or
// measurement that follows a Look happens at 768x1024.
constexpr glm::ivec2 kSizes[] = {{540, 960}, {540, 1260}, {768, 1024}};

// The fixture builds the HUD once per test. Tests reach a state through Show, taps or the controls
// in screens, then hand it to Look, which checks the state as it stands and does not reset it.
class RoundScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Tests write star and playCount through UserData::Instance(), so the singleton is cleared
    // before the HUD is built to keep one test's values out of the next.
    UserData::SetInstance(nullptr);
    hud = &scenes::BuildHud();
    ui = hud->GetComponent<UIManager>();
    screens = scenes::round::BuildRoundScreens(*hud, *ui);
    Frames(1);
  }

  // Leaves the lobby, as the start press does, and shows the entries at once.
  void Show(std::initializer_list<UIType> types) {
    // The lobby shows as built, so without this it would still be up behind the entries under
    // test.
    ui->HideUI(UIType::StartBtn, 0);
    for (UIType t : types) ui->ShowUI(t, 0, false);
    Frames(1);
  }
  // Draws the screen at every shape, saves it and holds it to the look's rules: readable texts,
  // large enough controls, the screen's controls reachable and every picture on the screen.
  void Look(const std::string& name, std::initializer_list<const char*> reachable) {
    for (glm::ivec2 size : kSizes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
      Resize(size);
      // The frames run after the resize, so that the picture and the checks below see this shape's
      // layout and not the previous one's. A whole Look therefore plays 0.9 s, which tests of
      // timed screens have to count in.
      PlayFrames(0.3);
      Save(Picture(size), fmt::format("round_{}_{}x{}", name, size.x, size.y));
      ExpectReadable(*hud);
      engine::UiProbe probe(Ui());
      for (const char* control : reachable) {
        engine::SceneObject* o = Find(control);
        // A control that is not found fails here as well, without a crash, and the remaining
        // controls are still checked.
        EXPECT_TRUE(o && probe.OnScreen(*o)) << control << " is covered or off screen";
      }
      const engine::UiRect canvas = hud->GetComponent<engine::Canvas>()->Rect();
      for (const engine::CanvasFrame& f : Ui().Frames()) {
        for (const engine::UiItem& item : f.items) {
          // Items as wide as the canvas or wider, such as veils and backdrops, may run past the
          // edges and are left out of the rule.
          if (item.visible && item.object && item.bounds.Width() < canvas.Width()) {
            // One unit of slack on every side: an item half a unit over an edge passes, one two
            // units over fails.
            EXPECT_TRUE(canvas.Contains(item.bounds.min + 1.f) && canvas.Contains(item.bounds.max - 1.f))
                << item.object->DebugPath() << " leaves the screen";
          }
        }
      }
    }
  }

  // The panel object registered for a type. The popup test dereferences it at once, so use it for
  // registered types.
  engine::SceneObject* panel0(UIType type) { return ui->UI.GetValueByKey(type).UI.TryGet(); }

  engine::SceneObject* hud = nullptr;
  UIManager* ui = nullptr;
  scenes::round::RoundScreens screens;
};

TEST_F(RoundScreensTest, EveryEntryAndToastOfTheRoundIsRegistered) {
  // Expectations, not assertions, so one run reports every missing entry. A failure prints the
  // enum's number.
  for (UIType t : {UIType::StartBtn, UIType::SkipBtn, UIType::SwitchThemeBtn, UIType::StylistBtn, UIType::SkipCatwalkBtn,
                   UIType::MoreTimeBtn, UIType::RandomTheme, UIType::Grading, UIType::ResultTable, UIType::ClaimGold,
                   UIType::Theme, UIType::FinalRevealPanel, UIType::Stylist, UIType::GetGold,
                   UIType::TheFashionShowHasBegun, UIType::GetMoreTime, UIType::ModifyRequestPanel,
                   UIType::SmallModifyRequestPanel, UIType::TitleRankPanel})
    EXPECT_TRUE(ui->UI.Contains(t)) << static_cast<int>(t);
  for (NotifiType t : {NotifiType::MaxClothing, NotifiType::UnlockFail, NotifiType::WaitPose, NotifiType::SecondSub60,
                       NotifiType::GetItemFormGiftBox, NotifiType::ConvertItemToGold, NotifiType::NeedMoreStarsToUnlock,
                       NotifiType::ChangeOtherForm, NotifiType::BotIntroduce, NotifiType::UserIntroduce})
    EXPECT_TRUE(ui->notifications.GetValueByKey(t)) << static_cast<int>(t);
  ASSERT_EQ(ui->cdSprs.size(), 4u);
  // The count alone would pass with a digit whose picture failed to load.
  for (const engine::Sprite& digit : ui->cdSprs) EXPECT_NE(digit.texture, nullptr) << digit.name;
  EXPECT_EQ(screens.results.size(), 6u);
  // Only the lobby shows as built.
  EXPECT_TRUE(Seen("startBtn"));
  EXPECT_FALSE(ui->CheckUIShow({UIType::Theme, UIType::RandomTheme, UIType::ResultTable, UIType::Grading}));
}

TEST_F(RoundScreensTest, LobbyAndRanks) {
  Look("lobby", {"startBtn", "rankBtn", "settingBtn"});
  // 30 lies between the two thresholds checked below, 12 and 35, so one title must be reached and
  // the other still dimmed.
  UserData::Instance().star = 30;
  TapNamed("rankBtn");
  PlayFrames(0.5);
  EXPECT_TRUE(Seen("exitBtn"));
  // The titles come from the content's character table: no game manager in this scene.
  const CharacterSO* table = E().Assets().LoadData<CharacterSO>("CharacterSO");
  ASSERT_NE(table, nullptr);
  // There is one row per title, in the table's order. A mismatch stops the test before the rows
  // are indexed.
  ASSERT_EQ(screens.rankTitle->_rankItems.size(), table->rankTitle.dicts.size());
  EXPECT_EQ(screens.rankTitle->_rankItems[1]->_rankTitle->GetText(), table->rankTitle.dicts[1]->Value.title);
  EXPECT_FALSE(screens.rankTitle->_rankItems[2]->Dimmed());  // 12 stars: reached at 30
  EXPECT_TRUE(screens.rankTitle->_rankItems[4]->Dimmed());   // 35
  Look("ranks", {"exitBtn"});
  TapNamed("exitBtn");
  PlayFrames(0.5);
  EXPECT_FALSE(Seen("exitBtn"));
}

TEST_F(RoundScreensTest, RouletteShowsTheThemesIconsAndTheStartInDigits) {
  ThemeSO* themes = E().Assets().LoadData<ThemeSO>("ThemeSO");
  ASSERT_NE(themes, nullptr);
  // The icons are loaded by an explicit call; the textures checked next depend on it.
  themes->LoadIcons();
  for (const ThemeSO::ThemeInfor& t : themes->themes) EXPECT_NE(t.themeIcon.texture, nullptr) << t.themeName;
  ui->LoadThemeName(themes->themes);
  Show({UIType::RandomTheme});
  // The winning theme is passed in, so the outcome is fixed and the final text can be compared
  // with themes[2].
  ui->StartFakeRandomTheme(themes->themes[2]);
  PlayFrames(1.6);
  EXPECT_EQ(TextOf("randomThemeNameTxt"), themes->themes[2].themeName);
  EXPECT_TRUE(Seen("SwitchThemeBtn"));
  Look("roulette", {"SwitchThemeBtn"});
  // With 1.6 s before and 0.9 s inside Look, this ends about 7 s after the start, by when the
  // roulette must have gone and passed its theme name to the room and grading texts.
  PlayFrames(4.5);
  EXPECT_FALSE(Seen("randomThemeNameTxt"));
  EXPECT_EQ(ui->themeNameTxt->GetText(), themes->themes[2].themeName);
  EXPECT_EQ(ui->gradingThemeNameTxt->GetText(), themes->themes[2].themeName);
}

TEST_F(RoundScreensTest, RoomHudKeepsToTheEdges) {
  UserData::Instance().playCount = 2;
  screens.countdown.countdownText->SetText("02:41");
  ui->themeNameTxt->SetText("First Day of School");
  ThemeSO* themes = E().Assets().LoadData<ThemeSO>("ThemeSO");
  themes->LoadIcons();
  ui->SetIconTheme(themes->themes[1].themeIcon);
  Show({UIType::Theme, UIType::MoreTimeBtn, UIType::StylistBtn, UIType::SkipBtn, UIType::SmallModifyRequestPanel});
  // The fill and the countdown texts are set by hand, which pins the pictured state without a
  // running round.
  screens.countdown.blur->fillAmount = 0.6f;
  Look("room", {"MoreTimeBtn", "StylistBtn", "SkipBtn", "settingBtn"});
  screens.countdown.warningCountdownTxt->SetText("7");
  // Full scale is forced so that the picture and the edge checks cover the warning digit at its
  // normal size, whatever scale it was left at.
  screens.countdown.warningCountdownTxt->Owner().GetTransform().SetLocalScale(glm::vec3(1));
  Look("room_warning", {"MoreTimeBtn", "StylistBtn", "SkipBtn"});
}

TEST_F(RoundScreensTest, RequestBigViewThenBadgeByTheBackdrop) {
  Show({UIType::Theme, UIType::SmallModifyRequestPanel, UIType::ModifyRequestPanel});
  // The test has chosen no request, so this is the picture shown by default.
  EXPECT_EQ(screens.modifyRequest->CurrentPicture(), "art/request/BBB");
  Look("request_big", {"bigImage"});
  // The window is 768x1024 after Look, which puts this point in a corner.
  Tap({30, 30});  // the veil, off the card
  PlayFrames(0.6);
  EXPECT_EQ(screens.modifyRequest->CurrentView(), ModifyRequest::View::Badge);
  Look("request_badge", {"smallImage"});
  TapNamed("smallImage");
  PlayFrames(0.6);
  EXPECT_EQ(screens.modifyRequest->CurrentView(), ModifyRequest::View::Big);
}

TEST_F(RoundScreensTest, PopupsCloseThroughTheirOwnButtons) {
  Show({UIType::Theme, UIType::SmallModifyRequestPanel});
  for (UIType popup : {UIType::Stylist, UIType::GetGold, UIType::GetMoreTime}) {
    const auto name = std::to_string(static_cast<int>(popup));
    Show({popup});
    // No controls are named here because button names such as closeBtn can occur in more than one
    // popup; they are looked up inside the panel below.
    Look("popup_" + name, {});
    engine::SceneObject& panel = *panel0(popup);
    engine::UiProbe probe(Ui());
    // This is the union of the popups' button names. A popup lacks some of them and those are
    // skipped, but its closing button is asserted separately.
    for (const char* button : {"closeBtn", "stylistBtn2", "watchAdsGetGoldBtn", "getMoreTimeBtn2", "noGetMoreTimeBtn"}) {
      engine::SceneObject* o = panel.FindNamed(button);
      if (o) {
        EXPECT_TRUE(probe.OnScreen(*o)) << name << " " << button;
      }
    }
    // GetMoreTime is closed by its refusal button, the other two by closeBtn.
    engine::SceneObject* close = panel.FindNamed(popup == UIType::GetMoreTime ? "noGetMoreTimeBtn" : "closeBtn");
    ASSERT_NE(close, nullptr) << name;
    Tap(*engine::UiProbe(Ui()).Centre(*close));
    PlayFrames(0.5);
    EXPECT_FALSE(panel.ActiveSelf()) << name;
  }
}

TEST_F(RoundScreensTest, ShowAndTheVote) {
  Show({UIType::TheFashionShowHasBegun});
  Look("show_begins", {});
  ui->HideUI(UIType::TheFashionShowHasBegun, 0);
  ui->gradingThemeNameTxt->SetText("Royal Ball");
  std::vector<int> votes;
  // Records each vote, so the comparison below also fails if one tap votes twice.
  screens.vote->onVote = [&](int star) { votes.push_back(star); };
  Show({UIType::Grading, UIType::SkipCatwalkBtn});
  ui->ShowGradingTime(5);
  ui->ShowIntroduce(false, "Mika");
  TapNamed("star4");
  EXPECT_EQ(votes, std::vector<int>{4});
  // Votes count from 1 but Lit counts from 0: star4 votes 4, lights indices 0 to 3 and leaves
  // index 4, the fifth star, dark.
  EXPECT_TRUE(screens.vote->Lit(3));
  EXPECT_FALSE(screens.vote->Lit(4));
  Look("vote", {"star1", "star5", "SkipCatwalkBtn"});
}

TEST_F(RoundScreensTest, ResultsAndTheClaim) {
  Show({UIType::FinalRevealPanel});
  Look("reveal", {});
  ui->HideUI(UIType::FinalRevealPanel, 0);
  const char* who[] = {"Mika", "You", "Juno", "Posy", "Remy", "Bea"};
  const int stars[] = {31, 29, 26, 21, 17, 12};
  // The index is the place, so the stars are given in descending order.
  for (int i = 0; i < 6; ++i) screens.results[i]->SetInfor(i, who[i], stars[i]);
  Show({UIType::ResultTable});
  Look("results", {"hideResultTable"});
  EXPECT_EQ(TextOf("row2/Coins"), "150");
  // The very first round has three contestants: the card closes up under their rows.
  engine::SceneObject& card = *Find("ResultTable/Card");
  // Measured after a Look, and compared after another, so both heights belong to the 768x1024
  // shape.
  const float six = scenes::kit::RectOf(card).Rect().Height();
  for (int i = 3; i < 6; ++i) screens.results[i]->Owner().SetActive(false);
  Look("results_three", {"hideResultTable"});
  // Three hidden rows must take their gaps with them: the card shrinks by three times row height
  // plus gap, within one unit.
  EXPECT_NEAR(scenes::kit::RectOf(card).Rect().Height(), six - 3 * (scenes::round::table::kRowHeight + scenes::round::table::kRowGap), 1);

  ui->HideUI(UIType::ResultTable, 0);
  Show({UIType::ClaimGold});
  screens.claimGold->StartRotate(1);
  PlayFrames(0.4);
  EXPECT_NE(TextOf("AdsClaimBtn/Label"), "Claim x1.5");  // the label follows the needle
  Look("claim", {"AdsClaimBtn", "noThankBtn"});
}

TEST_F(RoundScreensTest, Toast) {
  Show({UIType::Theme});
  ui->ShowNotifi(NotifiType::NeedMoreStarsToUnlock, 2);
  // Look adds 0.9 s, so the last picture is taken about 1.2 s after the toast was raised.
  PlayFrames(0.3);
  EXPECT_TRUE(Seen("NeedMoreStarsToUnlock"));
  Look("toast", {});
}

}  // namespace
