#pragma once
// CountdownTime: the dressing clock on the HUD. It counts the round's preparation time down in
// game time, one frame step at a time; below 10.9 s it warns (big digits 10 to 1, a blinking red
// clock, a pulsing more-time button, a shaken clock), at 20.5 s from the second round on it asks
// for the stylist popup, and at zero it starts the show in the first round or offers 60 more
// seconds for a rewarded ad in later ones. Each run clears both thresholds, so an extension lets
// them fire again.
//
// Once a round: the clock runs only between StartCd and EndRound (the show's start). A reward for
// more time that lands after that, or within 2.5 s of the previous extension, is dropped, so a
// late ad can never restart the clock during the show. Main thread.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/tween_handle.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

class CountdownTime : public engine::Component {
 public:
  static constexpr float kExtraSeconds = 60;
  static constexpr float kWarningAt = 10.9f;
  static constexpr float kStylistAt = 20.5f;
  static constexpr int kWarningFrom = 10;
  static constexpr float kExtensionCoolDown = 2.5f;
  static constexpr float kExtensionDelay = 0.1f;
  static constexpr float kPanelSeconds = 0.25f;
  static constexpr float kToastSeconds = 0.75f;

  float ctime = 180;  // the round's length, from the settings at the first frame
  engine::Ref<engine::Text> countdownText, warningCountdownTxt;
  engine::Ref<engine::Button> getMoreTimeBtn, getMoreTimeBtn2, noGetMoreTimeBtn;
  engine::Ref<engine::UiImage> blur;        // the cool-down shade after an extension
  engine::Ref<engine::SceneObject> clockTrs;  // shaken during the warning
  glm::vec4 wc_blur{1, 1, 1, 0.2f}, wc_origin{1};
  float currentTime = 0, remainTime = 0;
  engine::RoutineId countdown;
  bool isTimeAlmostUp = false, showStylist = false;
  glm::vec4 defaultTextColor{1};
  glm::vec4 red{1, 0, 0, 1};
  glm::vec3 clockOriginPos{0};
  engine::TweenHandle blinkText, scaleButton, tWarningCountdown, tWarningCountdownColor, tShakeClock;

  engine::Routine OnFirstFrame() override;

  // A fresh run of `ctime` seconds (the round start).
  void StartCd();
  // Keeps the seconds left in `remainTime` and stops the clock; ResumeCd runs from them again.
  void StopCd();
  void ResumeCd();
  // The show has begun: the clock stops and extensions are refused until the next StartCd.
  void EndRound();
  bool InRound() const { return inRound_; }
  // Asks for the rewarded ad "more_60s"; its reward extends the clock (see the header).
  void GetMoreTime();
  // What the reward does: 60 s more after 0.1 s, unless dropped (see the header).
  void OnMoreTimeReward();

  // "mm:ss" of whole minutes and seconds; negative times show as 00:00.
  static std::string FormatTime(float seconds);

 private:
  engine::Routine Clock(bool newTime, bool resume);
  void UpdateTimeText();
  void Warning();
  void WarningDigit(int digit);
  void Blink(bool toRed);
  void ResetWarning();
  engine::SceneObject* MoreTimeButtonObject() const;

  bool inRound_ = false;
  bool blinking_ = false;
  engine::TweenHandle extension_;
};
