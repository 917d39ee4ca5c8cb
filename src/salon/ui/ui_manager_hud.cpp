// The voting timer, the catwalk introduction toasts and the resource counters.
#include <fmt/format.h>

#include "character/user_data_service.h"
#include "salon/ui/ui_manager.h"

void UIManager::ShowGradingTime(int i) {
  if (!gradingCountdownTxt) return;
  engine::Text& text = *gradingCountdownTxt;
  text.Owner().SetActive(true);
  // One pending step at a time: a new count replaces the old one, and the final hide is pending
  // too, so that HideGradingTime or a new count cancels it.
  tGradingTimeDelaycall.Kill();
  if (i <= 0) {
    text.SetText("Vote completed");
    tGradingTimeDelaycall = engine::DelayedCall(*this, kGradingTickSeconds, [this] {
      if (gradingCountdownTxt) gradingCountdownTxt->Owner().SetActive(false);
    }).SetRealTime();
    return;
  }
  text.SetText(fmt::format("You have {}s to vote", i));
  tGradingTimeDelaycall =
      engine::DelayedCall(*this, kGradingTickSeconds, [this, i] { ShowGradingTime(i - 1); }).SetRealTime();
}

void UIManager::HideGradingTime() {
  tGradingTimeDelaycall.Kill();
  if (gradingCountdownTxt) gradingCountdownTxt->Owner().SetActive(false);
}

void UIManager::ShowIntroduce(bool isPlayer, const std::string& characterName) {
  if (isPlayer) {
    ShowNotifi(NotifiType::UserIntroduce, kIntroduceSeconds);
    return;
  }
  if (botIntroduceTxt) {
    const int n = static_cast<int>(botIntroduces.size());
    const std::string lead = n > 0 ? botIntroduces[engine::Random::Shared().Range(0, n)] : std::string();
    botIntroduceTxt->SetText(lead + characterName);
  }
  ShowNotifi(NotifiType::BotIntroduce, kIntroduceSeconds);
}

void UIManager::ShowIncreaseResource(int gold, int star) {
  if (increaseGoldTxt) increaseGoldTxt->SetText(fmt::format("+{}", gold));
  ShowNotifi(NotifiType::AddGold, kResourceToastSeconds);
  if (star <= 0) return;
  if (increaseStarTxt) increaseStarTxt->SetText(fmt::format("+{}", star));
  ShowNotifi(NotifiType::AddStar, kResourceToastSeconds);
}

void UIManager::UpdateResourceUI(float goldAnim) {
  EffectSystem* effects = effectSystem.TryGet();
  if (!effects) return;
  effects->GoldTextAnim(UserDataService::GetGold(), goldAnim);
  effects->StarTextAnim(UserDataService::GetStar(), goldAnim);
}
