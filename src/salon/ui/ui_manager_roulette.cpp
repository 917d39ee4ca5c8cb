// The theme roulette and the start-in images before a round:
//   0 s     six other themes, 0.25 s apart, each different from the one before it
//   1.5 s   the drawn theme, the switch-theme button, start-in digit 3
//   5.5 s   after digits 3, 2, 1, 0 of a second each, the theme moves to the HUD and it closes
#include "salon/ui/ui_manager.h"

namespace {

bool SameTheme(const ThemeSO::ThemeInfor& a, const ThemeSO::ThemeInfor& b) { return a.themeName == b.themeName; }

}  // namespace

void UIManager::SetIconTheme(const engine::Sprite& icon) {
  if (themeIconImg) themeIconImg->sprite = icon;
}

void UIManager::LoadThemeName(const std::vector<ThemeSO::ThemeInfor>& themes) { themeInfors = themes; }

void UIManager::SetInfor(const std::string& themeName) {
  if (randomThemeNameTxt) randomThemeNameTxt->SetText(themeName);
}

void UIManager::StartFakeRandomTheme(const ThemeSO::ThemeInfor& theme) {
  rouletteStep_.Kill();
  RouletteStep(theme, theme, kRouletteSwitches);
}

void UIManager::ShowRouletteTheme(const ThemeSO::ThemeInfor& theme) {
  SetInfor(theme.themeName);
  if (randomThemeIconImg) randomThemeIconImg->sprite = theme.themeIcon;
}

// Draws uniformly among the themes that differ from the one shown, which is what drawing over the
// whole list until another theme comes up gives, without looping for ever on a list that has none.
void UIManager::RouletteStep(ThemeSO::ThemeInfor target, ThemeSO::ThemeInfor shown, int switchCount) {
  if (switchCount <= 0) {
    ShowRouletteTheme(target);
    ShowUI(UIType::SwitchThemeBtn, 0, false);
    ShowStartIn(kStartInFrom);
    return;
  }
  std::vector<std::size_t> others;
  for (std::size_t i = 0; i < themeInfors.size(); ++i)
    if (!SameTheme(themeInfors[i], shown)) others.push_back(i);
  if (!others.empty()) {
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(others.size()));
    shown = themeInfors[others[pick]];
  }
  ShowRouletteTheme(shown);
  rouletteStep_ = engine::DelayedCall(*this, kRouletteStepSeconds, [this, target, shown, switchCount] {
    RouletteStep(target, shown, switchCount - 1);
  }).SetRealTime();
}

void UIManager::ShowStartIn(int i) {
  if (!countdownImg) return;
  if (i >= 0 && i < static_cast<int>(cdSprs.size())) countdownImg->sprite = cdSprs[i];
  engine::SceneObject& image = countdownImg->Owner();
  image.GetTransform().SetLocalScale(glm::vec3(1));
  tScaleTimeImg.Kill();
  tScaleTimeImg = engine::Scale(image, 0.f, kStartInImageSeconds).SetRealTime().SetOwner(*this);
  tScaleTimeImg.OnComplete([this, i] {
    if (i > 0) ShowStartIn(i - 1);
    else CloseRoulette();
  });
}

void UIManager::CloseRoulette() {
  const std::string name = randomThemeNameTxt ? randomThemeNameTxt->GetText() : std::string();
  if (themeNameTxt) themeNameTxt->SetText(name);
  if (gradingThemeNameTxt) gradingThemeNameTxt->SetText(name);
  SetInfor("");
  HideUI(UIType::RandomTheme, 0);
  HideUI(UIType::SwitchThemeBtn, 0);
}

void UIManager::StopStartIn() {
  if (countdownImg) countdownImg->Owner().GetTransform().SetLocalScale(glm::vec3(0));
  tScaleTimeImg.Kill();
}
