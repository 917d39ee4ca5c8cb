// The screen manager: entries shown and hidden by scale, screen sets, toasts, the theme roulette
// with its start-in images, the voting timer and the HUD texts.
#include <map>
#include <set>

#include "character/user_data.h"
#include "salon/booster/booster_manager.h"
#include "salon/ui/ui_manager.h"
#include "support/engine_fixture.h"

namespace {

// Frames of 1/64 s: every time the manager uses is a whole number of them.
constexpr double kTick = 1.0 / 64;

// Drives a UIManager in fixed steps of simulated time and checks what a player would see: active
// objects, scales and texts. A test registers just the entries, toasts and texts it needs, then
// calls the manager and samples the scene on either side of a moment when something should change.
// Many of the tests call the manager again while an earlier tween or delayed step is still
// pending, because the old one must not act on the new state. The Roulette fixture adds themes,
// digit images and the panel for the timed theme draw.
class ScreenManager : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    ui = &engine::CreateObject("UIManager").AddComponent<UIManager>();
  }

  void Run(double seconds) {
    for (int n = static_cast<int>(seconds / kTick + 0.5); n > 0; --n) E().Step(kTick);
  }

  // Registers one panel under the type. The new entry is the last in `UI.dicts`, which is how
  // tests reach it through back() to attach a backdrop or buttons.
  engine::SceneObject& Entry(UIType type, bool active = true) {
    auto& panel = engine::CreateObject("panel" + std::to_string(static_cast<int>(type)));
    panel.SetActive(active);
    ui->UI.Add(type, {&panel});
    return panel;
  }
  // Toasts start inactive, so an active one proves that the manager showed it.
  engine::SceneObject& Toast(NotifiType type) {
    auto& toast = engine::CreateObject("toast" + std::to_string(static_cast<int>(type)));
    toast.SetActive(false);
    ui->notifications.Add(type, &toast);
    return toast;
  }
  engine::Text& MakeText(const char* name) { return engine::CreateObject(name).AddComponent<engine::Text>(); }
  static float ScaleOf(const engine::SceneObject& o) { return o.GetTransform().LocalScale().x; }

  UIManager* ui = nullptr;
};

TEST_F(ScreenManager, ShowingDuringAHideKillsTheHideAndGrowsBack) {
  auto& panel = Entry(UIType::ResultTable);
  auto& backdrop = engine::CreateObject("dim");
  ui->UI.dicts.back()->Value.blackPanel = &backdrop;
  ui->HideUI(UIType::ResultTable, 0.5f);
  Run(0.25);
  const float halfway = ScaleOf(panel);
  EXPECT_GT(halfway, 0.f);
  EXPECT_LT(halfway, 1.f);
  ui->ShowUI(UIType::ResultTable, 0.5f, false);
  Run(0.125);
  // Growth continues from the size the hide had reached; a restart from zero would be expected to
  // lie below it this early.
  EXPECT_GT(ScaleOf(panel), halfway);
  // Runs well past 0.5 s, when the killed hide would have switched the panel and its backdrop off.
  Run(2);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(backdrop.ActiveSelf());
  EXPECT_FLOAT_EQ(ScaleOf(panel), 1.f);
}

TEST_F(ScreenManager, AHideDeactivatesObjectAndBackdropThenCallsBackAndAShowGrowsFromZero) {
  auto& panel = Entry(UIType::ClaimGold);
  auto& backdrop = engine::CreateObject("dim");
  ui->UI.dicts.back()->Value.blackPanel = &backdrop;
  int calls = 0;
  bool hiddenFirst = false;
  ui->HideUI(UIType::ClaimGold, 0.25f, [&] {
    ++calls;
    // Recorded inside the callback, because checking after the call could not tell which came
    // first.
    hiddenFirst = !panel.ActiveSelf() && !backdrop.ActiveSelf();
  });
  Run(0.125);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(calls, 0);
  Run(0.125);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(hiddenFirst);
  // A further second shows that the callback does not fire again.
  Run(1);
  EXPECT_EQ(calls, 1);

  ui->ShowUI(UIType::ClaimGold, 0.5f, false);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(backdrop.ActiveSelf());
  Run(kTick);
  // One tick is 1/32 of the half second, so a scale this small shows that growth began at zero and
  // not at full size.
  EXPECT_LT(ScaleOf(panel), 0.2f);
  Run(0.5);
  EXPECT_FLOAT_EQ(ScaleOf(panel), 1.f);
}

TEST_F(ScreenManager, AHideCallbackThatShowsTheEntryAgainLeavesTheNewTweenInCharge) {
  auto& panel = Entry(UIType::Grading);
  // With a duration of 0 the callback runs inside HideUI itself, so ShowUI starts its tween before
  // the outer call has returned.
  ui->HideUI(UIType::Grading, 0, [this] { ui->ShowUI(UIType::Grading, 0.5f, false); });
  EXPECT_TRUE(panel.ActiveSelf());
  Run(0.125);
  // This works only if the manager still holds the tween made in the callback. Had the outer hide
  // overwritten it on return, the growth would go on against this hide.
  ui->HideUI(UIType::Grading, 0.25f);  // must kill the growth the callback started
  Run(1);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(ScaleOf(panel), 0.f);
}

TEST_F(ScreenManager, HideIfActiveSelfTogglesAnActiveEntryOff) {
  struct Case {
    bool activeBefore, hideIfActiveSelf, activeAfter;
  };
  // The flag matters only for an entry that is already active: it turns the first case off, while
  // the inactive entry of the second is shown as usual.
  for (Case c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.activeBefore << c.hideIfActiveSelf);
    // Without this the panel of the previous case would still be registered under the same type.
    ui->UI.Clear();
    auto& panel = Entry(UIType::WearingPanel, c.activeBefore);
    ui->ShowUI(UIType::WearingPanel, 0.25f, c.hideIfActiveSelf);
    Run(0.5);
    EXPECT_EQ(panel.ActiveSelf(), c.activeAfter);
  }
}

TEST_F(ScreenManager, UnregisteredOrDestroyedEntriesAreIgnoredAndCountAsNotShown) {
  auto& gone = Entry(UIType::Stylist);
  auto& hidden = Entry(UIType::GetGold, false);
  // Stylist stays registered while its object is gone; BreakAds and the WaitPose toast were never
  // registered. Both kinds of gap must be harmless.
  engine::Destroy(gone);
  Run(kTick);
  ui->ShowUI(UIType::Stylist, 0.25f, true);
  ui->HideUI(UIType::Stylist, 0.25f, [] { FAIL() << "no entry, no callback"; });
  ui->ShowUI(UIType::BreakAds, 0.25f, false);
  ui->ShowNotifi(NotifiType::WaitPose, 1);
  Run(1);
  // GetGold is registered and alive but inactive, so it does not count either.
  EXPECT_FALSE(ui->CheckUIShow({UIType::Stylist, UIType::BreakAds, UIType::GetGold}));
  ui->ShowUI(UIType::GetGold, 0, false);
  // One visible entry in the list is enough, even next to one whose object is gone.
  EXPECT_TRUE(ui->CheckUIShow({UIType::Stylist, UIType::GetGold}));
  EXPECT_TRUE(hidden.ActiveSelf());
}

TEST_F(ScreenManager, ShowAndHideButtonsAreWiredAtTheFirstFrame) {
  auto& panel = Entry(UIType::ComfirmSkipPanel, false);
  auto& open = engine::CreateObject("open").AddComponent<engine::Button>();
  auto& close = engine::CreateObject("close").AddComponent<engine::Button>();
  // The buttons must be attached before the first frame, since that is when the manager connects
  // them.
  ui->UI.dicts.back()->Value.showBtn = {&open};
  ui->UI.dicts.back()->Value.hideBtn = {&close};
  Run(kTick);
  open.Press();
  EXPECT_TRUE(panel.ActiveSelf());
  close.Press();
  // The hide button takes 0.25 s: halfway through the panel is still active, and at the end it is
  // off.
  Run(0.125);
  EXPECT_TRUE(panel.ActiveSelf());
  Run(0.125);
  EXPECT_FALSE(panel.ActiveSelf());
  open.Press();
  Run(0.25);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(ScaleOf(panel), 1.f);
}

TEST_F(ScreenManager, ScreenSetsShowTheirEntriesAtOnceAndHideTheRest) {
  using enum UIType;
  // All nine types are registered in each case, so an entry that a set wrongly shows or leaves
  // open is caught as well.
  const std::vector<UIType> all{StartBtn,   WearingBtn, StylistBtn, MoreTimeBtn, PosePanel,
                                InputHandlePanel, Theme, GetBooster, ResultTable};
  struct Case {
    const char* name;
    int playCount;
    bool booster;
    void (*show)(UIManager&);  // a plain function: member-function pointers trip the sanitizers
    std::set<UIType> shown;
  };
  // A play count of 0 leaves out the stylist, extra time and booster buttons. From 1 on they
  // appear, the booster button on the further condition that a BoosterManager exists.
  const Case cases[] = {
      {"first round", 0, true, [](UIManager& m) { m.ShowRoomUI(); }, {InputHandlePanel, Theme, WearingBtn}},
      {"later round", 1, true, [](UIManager& m) { m.ShowRoomUI(); },
       {InputHandlePanel, Theme, WearingBtn, StylistBtn, MoreTimeBtn, GetBooster}},
      {"no boosters", 1, false, [](UIManager& m) { m.ShowRoomUI(); },
       {InputHandlePanel, Theme, WearingBtn, StylistBtn, MoreTimeBtn}},
      {"catwalk", 3, true, [](UIManager& m) { m.ShowCatwalkUI(); }, {PosePanel}},
      {"lobby", 0, true, [](UIManager& m) { m.ShowWaittingRoomUI(); }, {InputHandlePanel, StartBtn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->UI.Clear();
    std::map<UIType, engine::SceneObject*> objects;
    // Two entries start active so that a set has something to hide; if all began hidden,
    // forgetting to hide would go unnoticed.
    for (UIType t : all) objects[t] = &Entry(t, t == ResultTable || t == StylistBtn);
    UserData::Instance().playCount = c.playCount;
    engine::SceneObject* boosters = nullptr;
    if (c.booster) (boosters = &engine::CreateObject("Boosters"))->AddComponent<BoosterManager>();
    c.show(*ui);
    // No frame has run since the call, so the states must have changed at once and not at the end
    // of a tween.
    for (UIType t : all) EXPECT_EQ(objects[t]->ActiveSelf(), c.shown.count(t) == 1) << static_cast<int>(t);
    if (boosters) engine::Destroy(*boosters);
    // Lets the destroyed BoosterManager go before the next case. The "no boosters" case follows
    // one that had it and would otherwise still find it.
    Run(kTick);
  }
}

TEST_F(ScreenManager, TheBoosterOfferLeavesTheRoomSetForGood) {
  auto& offer = Entry(UIType::GetBooster, false);
  // Any count above 0 would do: it rules out the first-round rule as the reason why the offer
  // stays hidden.
  UserData::Instance().playCount = 2;
  ui->ShowRoomUI();
  EXPECT_FALSE(offer.ActiveSelf());
  engine::CreateObject("Boosters").AddComponent<BoosterManager>();
  Run(kTick);
  // The first call found no BoosterManager and dropped the offer, so the one created since does
  // not bring it back.
  ui->ShowRoomUI();
  EXPECT_FALSE(offer.ActiveSelf());
}

TEST_F(ScreenManager, AToastRequestedTwiceShowsOnceForTheFirstRequestsTime) {
  auto& toast = Toast(NotifiType::WaitPose);
  ui->ShowNotifi(NotifiType::WaitPose, 2);
  EXPECT_TRUE(toast.ActiveSelf());
  Run(0.5);
  EXPECT_FLOAT_EQ(ScaleOf(toast), 1.f);
  // The early end would come from 0.5 s elapsed, 0.5 s requested and 0.25 s of shrinking.
  ui->ShowNotifi(NotifiType::WaitPose, 0.5f);  // ignored: it would end the toast at 1.25 s
  Run(1);  // 1.5 s
  EXPECT_TRUE(toast.ActiveSelf());
  EXPECT_FLOAT_EQ(ScaleOf(toast), 1.f);
  Run(0.625);  // 2.125 s: shrinking since 2 s
  EXPECT_TRUE(toast.ActiveSelf());
  EXPECT_LT(ScaleOf(toast), 1.f);
  Run(0.125);  // 2.25 s
  EXPECT_FALSE(toast.ActiveSelf());
  ui->ShowNotifi(NotifiType::WaitPose, 1);  // over, so it can show again, growing from 0
  EXPECT_TRUE(toast.ActiveSelf());
  Run(0.125);
  EXPECT_GT(ScaleOf(toast), 0.f);
  EXPECT_LT(ScaleOf(toast), 1.f);
  // Together with the 0.125 s above this makes 1.25 s: the requested second plus the shrink.
  Run(1.125);
  EXPECT_FALSE(toast.ActiveSelf());
}

// Adds four themes, digit sprites and the texts and images the roulette writes to. Measured from
// the start, themes change at 0, 0.25 and so on to 1.25 s, the target lands at 1.5 s, the digits
// 3, 2, 1, 0 start at 1.5, 2.5, 3.5 and 4.5 s, and the panel closes at 5.5 s.
class Roulette : public ScreenManager {
 protected:
  void SetUp() override {
    ScreenManager::SetUp();
    for (const char* name : {"Beach", "Gala", "Punk", "Space"}) {
      engine::Sprite icon;
      icon.name = std::string(name) + " icon";
      themes.emplace_back(icon, name);
    }
    // A sprite's name equals its index in `cdSprs`, so Digit() tells which image is on screen.
    for (int i = 0; i < 4; ++i) {
      engine::Sprite digit;
      digit.name = std::to_string(i);
      ui->cdSprs.push_back(digit);
    }
    ui->randomThemeNameTxt = &MakeText("rouletteName");
    ui->randomThemeIconImg = &engine::CreateObject("rouletteIcon").AddComponent<engine::UiImage>();
    ui->themeNameTxt = &MakeText("hudTheme");
    ui->gradingThemeNameTxt = &MakeText("voteTheme");
    ui->countdownImg = &engine::CreateObject("startIn").AddComponent<engine::UiImage>();
    panel = &Entry(UIType::RandomTheme, false);
    switchBtn = &Entry(UIType::SwitchThemeBtn, false);
    ui->LoadThemeName(themes);
  }
  std::string Shown() const { return ui->randomThemeNameTxt->GetText(); }
  // Gives "-" while no sprite is set, which no digit sprite is named, so it cannot be taken for a
  // digit.
  std::string Digit() const { return ui->countdownImg->sprite ? ui->countdownImg->sprite->name : "-"; }
  float DigitScale() const { return ScaleOf(ui->countdownImg->Owner()); }
  // Starts the roulette on `target` as the start press does.
  void Start(const ThemeSO::ThemeInfor& target) {
    ui->ShowUI(UIType::RandomTheme, 0, false);
    ui->StartFakeRandomTheme(target);
  }

  std::vector<ThemeSO::ThemeInfor> themes;
  engine::SceneObject* panel = nullptr;
  engine::SceneObject* switchBtn = nullptr;
};

TEST_F(Roulette, SixOtherThemesAQuarterSecondApartThenTheTargetAndFourDigits) {
  const ThemeSO::ThemeInfor& target = themes[2];
  Start(target);
  std::vector<std::string> seen{Shown()};
  for (int step = 1; step < 6; ++step) {
    // Stops one tick short of the switch, so both a switch that comes early and one that comes
    // late fail.
    Run(0.25 - kTick);
    EXPECT_EQ(Shown(), seen.back()) << "switched early at step " << step;
    Run(kTick);
    seen.push_back(Shown());
  }
  EXPECT_NE(seen.front(), target.themeName);
  // Only neighbours must differ: with three themes besides the target, six draws have to repeat
  // some.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
  EXPECT_FALSE(switchBtn->ActiveSelf());
  Run(0.25);  // 1.5 s
  EXPECT_EQ(Shown(), target.themeName);
  EXPECT_EQ(ui->randomThemeIconImg->sprite->name, "Punk icon");
  // The switch button appears together with the target, not while the names are still changing.
  EXPECT_TRUE(switchBtn->ActiveSelf());
  for (const char* digit : {"3", "2", "1", "0"}) {
    EXPECT_EQ(Digit(), digit);
    EXPECT_FLOAT_EQ(DigitScale(), 1.f);
    Run(0.5);
    // At half time out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 0, which leaves
    // 0.25.
    EXPECT_NEAR(DigitScale(), 0.25f, 0.01f);  // out-quad: three quarters of the way at half time
    Run(0.5);
  }
  // 5.5 s: closed.
  EXPECT_EQ(ui->themeNameTxt->GetText(), "Punk");
  EXPECT_EQ(ui->gradingThemeNameTxt->GetText(), "Punk");
  // The roulette's own name is emptied when it closes, while the HUD and the voting screen keep
  // the theme.
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(switchBtn->ActiveSelf());
}

TEST_F(Roulette, TheClosingStepFallsExactlyAtFiveAndAHalfSeconds) {
  Start(themes[0]);
  // The step is bracketed by a single tick: nothing has closed at 5.5 s less 1/64 s, and
  // everything has at 5.5 s.
  Run(5.5 - kTick);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(ui->themeNameTxt->GetText(), "");
  Run(kTick);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(ui->themeNameTxt->GetText(), "Beach");
}

TEST_F(Roulette, StopStartInEndsTheChainAndTheNextRouletteClosesThePanel) {
  Start(themes[1]);
  // Digit 2 started at 2.5 s, so it is 0.25 s into its shrink when the chain is stopped.
  Run(2.75);  // digit 2 shrinking
  ui->StopStartIn();
  EXPECT_FLOAT_EQ(DigitScale(), 0.f);
  // Goes on to 7.75 s, past the 5.5 s at which the chain would have closed the panel and set the
  // HUD theme.
  Run(5);
  EXPECT_EQ(Digit(), "2");
  EXPECT_FLOAT_EQ(DigitScale(), 0.f);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Shown(), "Gala");
  EXPECT_EQ(ui->themeNameTxt->GetText(), "");

  // The panel is still open from the stopped run, so the draw is started directly without showing
  // it again.
  ui->StartFakeRandomTheme(themes[3]);  // the switch-theme ad draws again
  Run(5.5);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(ui->themeNameTxt->GetText(), "Space");
}

TEST_F(Roulette, AListWithoutAnotherThemeKeepsItsTimingInsteadOfDrawingForEver) {
  // The target is the only theme in the list, so a search for a different one could never succeed.
  ui->LoadThemeName({themes[0]});
  Start(themes[0]);
  EXPECT_EQ(Shown(), "Beach");
  Run(1.5);
  EXPECT_TRUE(switchBtn->ActiveSelf());
  EXPECT_EQ(Digit(), "3");
  Run(4);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(ui->themeNameTxt->GetText(), "Beach");
}

TEST_F(ScreenManager, TheVotingTimerCountsDownEachSecondAndHidesAfterCompletion) {
  engine::Text& timer = MakeText("gradingCountdown");
  ui->gradingCountdownTxt = &timer;
  // Starts hidden, so ShowGradingTime itself has to switch the text on.
  timer.Owner().SetActive(false);
  ui->ShowGradingTime(3);
  std::vector<std::string> texts;
  // Reads at 0, 1, 2 and 3 s. The last text also stays for a second, so a count of 3 is hidden
  // after 4 s.
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(timer.Owner().ActiveSelf()) << s;
    texts.push_back(timer.GetText());
    Run(1);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"You have 3s to vote", "You have 2s to vote", "You have 1s to vote",
                                             "Vote completed"}));
  EXPECT_FALSE(timer.Owner().ActiveSelf());
}

TEST_F(ScreenManager, HidingOrRestartingTheVotingTimerCancelsThePendingStep) {
  engine::Text& timer = MakeText("gradingCountdown");
  ui->gradingCountdownTxt = &timer;
  ui->ShowGradingTime(5);
  Run(1.5);
  ui->HideGradingTime();
  // The count had reached 4 at 1 s and the next step was due at 2 s; an unchanged text shows that
  // the step was cancelled.
  Run(3);
  EXPECT_FALSE(timer.Owner().ActiveSelf());
  EXPECT_EQ(timer.GetText(), "You have 4s to vote");

  ui->ShowGradingTime(0);
  Run(0.5);
  ui->ShowGradingTime(2);  // the pending hide of "Vote completed" must not cut this count short
  // This is 1.25 s after the zero count began, so its hide, due at 1 s, would already have struck.
  Run(0.75);
  EXPECT_TRUE(timer.Owner().ActiveSelf());
  EXPECT_EQ(timer.GetText(), "You have 2s to vote");
  Run(0.25);
  EXPECT_EQ(timer.GetText(), "You have 1s to vote");
  // Reaches 3 s after the restart: two counted seconds and one for the closing text.
  Run(2);
  EXPECT_FALSE(timer.Owner().ActiveSelf());
}

TEST_F(ScreenManager, IntroductionsPickALeadForARivalAndToastTheRightCard) {
  auto& rival = Toast(NotifiType::BotIntroduce);
  auto& player = Toast(NotifiType::UserIntroduce);
  ui->botIntroduceTxt = &MakeText("botIntroduce");
  ui->ShowIntroduce(true, "Me");
  EXPECT_TRUE(player.ActiveSelf());
  EXPECT_FALSE(rival.ActiveSelf());
  EXPECT_EQ(ui->botIntroduceTxt->GetText(), "");
  Run(2.25);
  EXPECT_FALSE(player.ActiveSelf());

  std::set<std::string> leads;
  // Enough draws to meet all three leads: if they are equally likely, the chance of missing one is
  // below one in a million. No time passes in the loop, so the toast is already up after the first
  // call, yet the text must still be written on every call.
  for (int i = 0; i < 40; ++i) {
    ui->ShowIntroduce(false, "Zara");
    const std::string text = ui->botIntroduceTxt->GetText();
    // Must come before the subtraction below, because size() is unsigned and a shorter text would
    // wrap round to a huge position.
    ASSERT_GE(text.size(), 4u);
    ASSERT_EQ(text.substr(text.size() - 4), "Zara");
    leads.insert(text.substr(0, text.size() - 4));
  }
  EXPECT_EQ(leads, (std::set<std::string>{"Take a look at ", "Head over to ", "Next up is "}));
  EXPECT_TRUE(rival.ActiveSelf());
  EXPECT_FALSE(player.ActiveSelf());
}

TEST_F(ScreenManager, EarnedResourcesToastGoldAlwaysAndStarsOnlyWhenEarned) {
  auto& gold = Toast(NotifiType::AddGold);
  auto& star = Toast(NotifiType::AddStar);
  ui->increaseGoldTxt = &MakeText("increaseGold");
  ui->increaseStarTxt = &MakeText("increaseStar");
  ui->ShowIncreaseResource(120, 0);
  EXPECT_EQ(ui->increaseGoldTxt->GetText(), "+120");
  EXPECT_TRUE(gold.ActiveSelf());
  EXPECT_FALSE(star.ActiveSelf());
  EXPECT_EQ(ui->increaseStarTxt->GetText(), "");
  Run(1.25);
  EXPECT_FALSE(gold.ActiveSelf());
  ui->ShowIncreaseResource(0, 3);
  // Gold is written and toasted even when nothing was earned, whereas a star amount of 0 left its
  // text untouched above.
  EXPECT_EQ(ui->increaseGoldTxt->GetText(), "+0");
  EXPECT_EQ(ui->increaseStarTxt->GetText(), "+3");
  EXPECT_TRUE(star.ActiveSelf());
}

TEST_F(ScreenManager, UpdateResourceUiCountsBothCountersToTheProfile) {
  auto& effects = engine::CreateObject("Effects").AddComponent<EffectSystem>();
  effects.goldTxt = &MakeText("goldTxt");
  effects.starTxt = &MakeText("starTxt");
  ui->effectSystem = &effects;
  UserData::Instance().gold = 740;
  UserData::Instance().star = 12;
  Run(kTick);
  // A duration of 0 writes the final numbers within the call and so gives the next count a known
  // start.
  ui->UpdateResourceUI(0);
  EXPECT_EQ(effects.goldTxt->GetText(), "740");
  EXPECT_EQ(effects.starTxt->GetText(), "12");
  UserData::Instance().gold = 1740;
  UserData::Instance().star = 20;
  ui->UpdateResourceUI(1);
  Run(0.5);
  const int halfway = EffectSystem::ReadCount(effects.goldTxt->GetText());
  // Strict bounds on both sides show that the number is really counting from 740 to 1740 and has
  // not jumped to either end.
  EXPECT_GT(halfway, 740);
  EXPECT_LT(halfway, 1740);
  // The extra tick carries the count past its one-second end, so the final values have been
  // written.
  Run(0.5 + kTick);
  EXPECT_EQ(effects.goldTxt->GetText(), "1740");
  EXPECT_EQ(effects.starTxt->GetText(), "20");
}

}  // namespace
