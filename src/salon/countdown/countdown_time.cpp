/*
 * Runs the dressing countdown as a single routine, Clock, whose id is kept in `countdown`. A
 * start, a resume and an ad reward each launch it with different flags, and on every frame it
 * lowers currentTime and lets UpdateTimeText show it and fire the two thresholds. inRound_ is set
 * by StartCd and cleared by EndRound, and the refusal button and the reward path test it before
 * acting. OnFirstFrame records the colours and the clock's place that later resets put back.
 */
#include "salon/countdown/countdown_time.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/my_simple_ad_controller.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "events/game_play_event.h"
#include "foundation/settings/game_settings.h"
#include "salon/ui/ui_manager.h"

namespace {
UIManager* Ui() { return UIManager::Instance(); }
}  // namespace

engine::Routine CountdownTime::OnFirstFrame() {
  if (engine::Button* b = getMoreTimeBtn.TryGet()) b->onClick.Add(this, [this] { GetMoreTime(); });
  if (engine::Button* b = getMoreTimeBtn2.TryGet()) b->onClick.Add(this, [this] { GetMoreTime(); });
  if (engine::Button* b = noGetMoreTimeBtn.TryGet())
    b->onClick.Add(this, [this] {
      // The refusal ends the dressing once; a second tap finds the round over.
      if (!inRound_) return;
      // The round is closed before the show is announced, so a reward arriving from then on is
      // refused.
      EndRound();
      GamePlayEvent::ShowTime();
    });
  if (engine::Text* t = countdownText.TryGet()) defaultTextColor = t->color;
  if (auto* settings = Kestal::Core::GameSettings::Instance()) ctime = static_cast<float>(settings->preparation_countdown);
  if (engine::Text* t = warningCountdownTxt.TryGet()) {
    wc_origin = t->color;
    // Same colour at an alpha of 0.2: each warning digit starts from it and fades to wc_origin.
    wc_blur = glm::vec4(glm::vec3(t->color), 0.2f);
    t->Owner().GetTransform().SetLocalScale(glm::vec3(0));
  }
  if (engine::SceneObject* clock = clockTrs.TryGet()) clockOriginPos = clock->GetTransform().LocalPosition();
  co_return;
}

void CountdownTime::StartCd() {
  inRound_ = true;
  StopRoutine(countdown);
  countdown = StartRoutine(Clock(true, false));
}

void CountdownTime::StopCd() {
  remainTime = currentTime;
  StopRoutine(countdown);
}

// Needs an earlier StopCd, because the run begins at whatever remainTime holds; a value of 0 would
// end it at once.
void CountdownTime::ResumeCd() {
  StopRoutine(countdown);
  countdown = StartRoutine(Clock(true, true));
}

void CountdownTime::EndRound() {
  inRound_ = false;
  StopCd();
  // An extension still waiting out its delay would otherwise start the clock again after the
  // round.
  extension_.Kill();
}

void CountdownTime::GetMoreTime() {
  // The ad may finish after this component is gone, so the callback holds a Ref and not `this`.
  MySimpleAdController::MyShowRewardedAd("more_60s", [self = engine::Ref<CountdownTime>(*this)] {
    if (CountdownTime* c = self.TryGet()) c->OnMoreTimeReward();
  });
}

void CountdownTime::OnMoreTimeReward() {
  if (!inRound_) return;
  // The shade doubles as the cool-down timer: while any of it is still filled, a reward is
  // dropped.
  if (const engine::UiImage* shade = blur.TryGet(); shade && shade->fillAmount > 0) return;
  // Covers the delay when there is no shade image to block a second reward.
  if (extension_.IsActive()) return;
  // Stops the running Clock but leaves currentTime alone, as the new run adds to it.
  StopAllRoutines();
  if (engine::Text* t = countdownText.TryGet()) t->Owner().SetActive(false);
  if (UIManager* ui = Ui()) ui->HideUI(UIType::GetMoreTime, kPanelSeconds);
  // The shade goes up now, so a second reward inside the 0.1 s is dropped too.
  if (engine::UiImage* shade = blur.TryGet()) shade->fillAmount = 1;
  extension_ = engine::DelayedCall(*this, kExtensionDelay, [this] {
                 if (!inRound_) return;
                 if (engine::Text* t = countdownText.TryGet()) t->Owner().SetActive(true);
                 if (UIManager* ui = Ui()) ui->ShowNotifi(NotifiType::SecondSub60, kToastSeconds);
                 if (engine::UiImage* shade = blur.TryGet()) {
                   shade->fillAmount = 1;
                   engine::Fill(*this, [shade = engine::Ref<engine::UiImage>(*shade)] { return shade->fillAmount; },
                                [shade = engine::Ref<engine::UiImage>(*shade)](float v) { shade->fillAmount = v; }, 0.f,
                                kExtensionCoolDown)
                       .SetRealTime();
                 }
                 // ResetWarning ends the shake but does not write the clock's position, so it is
                 // restored here.
                 if (engine::SceneObject* clock = clockTrs.TryGet()) clock->GetTransform().SetLocalPosition(clockOriginPos);
                 countdown = StartRoutine(Clock(false, false));
               }).SetRealTime();
}

// newTime starts from ctime, otherwise 60 s are added to what is left: 12 s becomes 72, and an
// expired clock becomes 60. resume overrides both with remainTime.
engine::Routine CountdownTime::Clock(bool newTime, bool resume) {
  isTimeAlmostUp = false;
  showStylist = false;
  ResetWarning();
  currentTime = newTime ? ctime : currentTime + kExtraSeconds;
  if (resume) currentTime = remainTime;
  while (currentTime > 0) {
    currentTime -= engine::Time().Delta();
    UpdateTimeText();
    co_await engine::NextFrame{};
  }
  currentTime = 0;
  UpdateTimeText();
  // After the first round the panel opens with inRound_ still true, so that a reward can extend
  // the clock or the refusal button can end the round.
  if (UserDataService::GetPlayCount() > 0) {
    if (UIManager* ui = Ui()) ui->ShowUI(UIType::GetMoreTime, kPanelSeconds);
  } else {
    EndRound();
    GamePlayEvent::ShowTime();
  }
}

// Rounds down, so 65.9 gives 01:05. Two digits are a minimum width: 6000 s gives 100:00.
std::string CountdownTime::FormatTime(float seconds) {
  const float t = std::max(0.f, seconds);
  const int minutes = static_cast<int>(std::floor(t / 60));
  const int secs = static_cast<int>(std::floor(std::fmod(t, 60.f)));
  return fmt::format("{:02}:{:02}", minutes, secs);
}

void CountdownTime::UpdateTimeText() {
  if (currentTime < 0) currentTime = 0;
  if (engine::Text* t = countdownText.TryGet()) t->SetText(FormatTime(currentTime));
  // At 10.9 the text already reads 00:10, which agrees with the first big digit. The flag makes
  // this happen once per run; without it the tweens would restart every frame.
  if (currentTime <= kWarningAt && !isTimeAlmostUp) {
    Warning();
    if (UIManager* ui = Ui()) ui->HideUI(UIType::Stylist, kPanelSeconds);
    isTimeAlmostUp = true;
  }
  if (currentTime <= kStylistAt && !showStylist) {
    if (UserDataService::GetPlayCount() > 0) GamePlayEvent::ShowStylistPopup();
    // Set even when no popup is asked for, so the play count is looked up once per run and not
    // every frame.
    showStylist = true;
  }
}
