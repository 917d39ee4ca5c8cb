// The theme draw: the five basic themes in table order, then random themes that never repeat
// until every theme has been played, then the list starts over.
#include <set>

#include "character/user_data_service.h"
#include "round_fixture.h"

namespace {

class ThemeDraw : public RoundTest {};

TEST_F(ThemeDraw, BasicThemesInOrderThenNoRepeatUntilAllPlayed) {
  for (int i = 0; i < ThemeSO::kBasicThemes; ++i)
    EXPECT_EQ(manager->RandomThemeName(false).themeName, themes->themes[static_cast<std::size_t>(i)].themeName);
  EXPECT_FALSE(UserDataService::HasCompletedBasicThemes());

  std::set<std::string> later;
  for (std::size_t i = ThemeSO::kBasicThemes; i < themes->themes.size(); ++i)
    later.insert(manager->RandomThemeName(false).themeName);
  EXPECT_TRUE(UserDataService::HasCompletedBasicThemes());
  EXPECT_EQ(later, (std::set<std::string>{"Rock", "Winter", "Space"}));
  EXPECT_EQ(UserDataService::PlayedThemeCount(), static_cast<int>(themes->themes.size()));

  // All played: the list starts over, and the next round of draws again covers every theme,
  // now at random (the basic order is not replayed).
  std::set<std::string> again;
  for (std::size_t i = 0; i < themes->themes.size(); ++i) {
    again.insert(manager->RandomThemeName(false).themeName);
    EXPECT_EQ(UserDataService::PlayedThemeCount(), static_cast<int>(i) + 1);
  }
  EXPECT_EQ(again.size(), themes->themes.size());
}

TEST_F(ThemeDraw, SwitchThemeRedrawCountsAsADrawAndRestartsTheDelay) {
  Frames(1);
  manager->startBtn->Press();
  manager->startBtn->Press();  // a double tap draws once
  EXPECT_EQ(UserDataService::PlayedThemeCount(), 1);
  Seconds(4);
  // The switch-theme reward draws again and the round starts 6 s after it, not after the press.
  manager->tStartDelaycall.Kill();
  manager->StartOnClick();
  EXPECT_EQ(UserDataService::PlayedThemeCount(), 2);
  Seconds(4);
  EXPECT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Roulette);
  Seconds(2.1);
  EXPECT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Dressing);
  // Once the round runs, neither a press nor a late re-draw starts it again.
  manager->StartOnClick();
  manager->startBtn->Press();
  EXPECT_EQ(UserDataService::PlayedThemeCount(), 2);
}

}  // namespace
