// The last ten seconds: the big digits, the blinking clock with the pulsing more-time button,
// the shaken clock, and putting all of it back at the start of every run.
#include "engine/animation/tweens.h"
#include "salon/countdown/countdown_time.h"

namespace {
constexpr float kDigitFadeSeconds = 0.15f;
// The three stages add up to 0.2 + 0.7 + 0.1 = 1 s, so the digits 10 to 1 take ten seconds, as
// long as the shake.
constexpr float kDigitGrowSeconds = 0.2f, kDigitHoldSeconds = 0.7f, kDigitGoSeconds = 0.1f;
// A digit appears at scale 1, goes to 0.7, then slowly to 0.625, and last to 0.
constexpr float kDigitGrowScale = 0.7f, kDigitHoldScale = 0.625f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kShakeSeconds = 10, kShakeStrength = 3;
}  // namespace

// Null when the first more-time button is gone; the second one does not pulse.
engine::SceneObject* CountdownTime::MoreTimeButtonObject() const {
  engine::Button* b = getMoreTimeBtn.TryGet();
  return b ? &b->Owner() : nullptr;
}

void CountdownTime::Warning() {
  WarningDigit(kWarningFrom);
  Blink(true);
  if (engine::SceneObject* clock = clockTrs.TryGet())
    tShakeClock = engine::ShakePosition(*clock, kShakeSeconds, kShakeStrength, engine::kShakeVibrato,
                                        engine::kShakeRandomness)
                      .SetRealTime();
}

// Shows one digit and, through the completion callbacks, the ones below it: each scale stage
// starts the next, and the last calls this method with digit - 1. The call for 0 returns at once
// and leaves the text at scale 0.
void CountdownTime::WarningDigit(int digit) {
  engine::Text* text = warningCountdownTxt.TryGet();
  if (!text || digit < 1) return;
  engine::SceneObject& o = text->Owner();
  text->SetText(std::to_string(digit));
  o.GetTransform().SetLocalScale(glm::vec3(1));
  text->color = wc_blur;
  engine::Ref<engine::Text> ref(*text);
  tWarningCountdownColor =
      engine::Colour(*this, [ref] { return ref->color; }, [ref](glm::vec4 c) { ref->color = c; }, wc_origin,
                     kDigitFadeSeconds)
          .SetRealTime();
  // The callbacks check this reference before each stage, so the chain stops if the text object
  // goes away.
  engine::Ref<engine::SceneObject> obj(o);
  tWarningCountdown =
      engine::Scale(o, kDigitGrowScale, kDigitGrowSeconds).SetRealTime().OnComplete([this, obj, digit] {
        if (!obj.TryGet()) return;
        // Each stage stores its handle in the same field, so a Kill in ResetWarning reaches
        // whichever stage is running.
        tWarningCountdown = engine::Scale(*obj, kDigitHoldScale, kDigitHoldSeconds).SetRealTime().OnComplete([this, obj, digit] {
          if (!obj.TryGet()) return;
          tWarningCountdown = engine::Scale(*obj, 0.f, kDigitGoSeconds).SetRealTime().OnComplete([this, digit] {
            WarningDigit(digit - 1);
          });
        });
      });
}

// The clock text goes to red and back, and the more-time button grows and shrinks with it.
void CountdownTime::Blink(bool toRed) {
  // Tells ResetWarning that the text colour and button scale have been changed and must be put
  // back.
  blinking_ = true;
  if (engine::Text* text = countdownText.TryGet()) {
    engine::Ref<engine::Text> ref(*text);
    // The text's tween keeps the blinking going: on completion the colour decides the next
    // direction, so red leads back to the default and anything else leads to red. One full cycle
    // takes 1 s. The button has no callback of its own and follows each new call.
    blinkText = engine::Colour(*this, [ref] { return ref->color; }, [ref](glm::vec4 c) { ref->color = c; },
                               toRed ? red : defaultTextColor, kBlinkSeconds)
                    .SetRealTime()
                    .OnComplete([this, ref] { Blink(!(ref.TryGet() && ref->color == red)); });
  }
  if (engine::SceneObject* button = MoreTimeButtonObject())
    scaleButton = engine::Scale(*button, toRed ? kPulseScale : 1.f, kBlinkSeconds).SetRealTime();
}

// Clock calls this before it sets its time, so each run starts without leftovers from the last
// warning.
void CountdownTime::ResetWarning() {
  if (blinking_) {
    // The tweens are killed before the values are restored, or they would write over them on a
    // later step.
    blinkText.Kill();
    scaleButton.Kill();
    if (engine::Text* text = countdownText.TryGet()) text->color = defaultTextColor;
    if (engine::SceneObject* button = MoreTimeButtonObject()) button->GetTransform().SetLocalScale(glm::vec3(1));
    blinking_ = false;
  }
  tShakeClock.Kill();
  tWarningCountdown.Kill();
  tWarningCountdownColor.Kill();
  // A digit cut off halfway would otherwise stay on screen; scale 0 hides it without deactivating
  // the object.
  if (engine::Text* text = warningCountdownTxt.TryGet()) text->Owner().GetTransform().SetLocalScale(glm::vec3(0));
}
