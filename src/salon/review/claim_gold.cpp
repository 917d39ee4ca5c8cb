/*
 * Swings a slider needle and turns the sector under it into a gold multiplier. StartRotate sets
 * the base gold and launches the Rotate routine, which calls StepNeedle once a frame until claimed
 * is set; StepNeedle updates xValue, which ShowMultiplied combines with iGold for display.
 */
#include "salon/review/claim_gold.h"

#include <algorithm>

#include <fmt/format.h>

#include "character/audio_manager.h"
#include "engine/engine.h"

bool ClaimGold::NeedleAngle::Holds(float needleValue) const {
  const float low = std::min(angle1, angle2), high = std::max(angle1, angle2);
  return needleValue > low && needleValue < high;
}

void ClaimGold::StartRotate(int rank) {
  claimed = false;
  iGold = rank >= 0 && rank < static_cast<int>(liGold.size()) ? liGold[rank] : 0;
  if (engine::Text* t = goldTxt.TryGet()) t->SetText(fmt::format("{}", iGold));
  ShowMultiplied();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ShowReward, false, false);
  // A routine still running would step the same needle a second time each frame.
  StopRoutine(rotating_);
  direction_ = 1;
  rotating_ = StartRoutine(Rotate());
}

void ClaimGold::ShowMultiplied() {
  if (engine::Text* t = goldXTxt.TryGet()) t->SetText(fmt::format("{}", static_cast<int>(xValue * iGold)));
}

float ClaimGold::NeedleValue() const {
  const engine::Slider* s = needle.TryGet();
  return s ? s->Value() : 0.f;
}

void ClaimGold::StepNeedle(float dt) {
  engine::Slider* s = needle.TryGet();
  if (!s) return;
  float v = s->Value();
  // Checking the direction as well keeps a needle resting on an end from flipping twice: at 1
  // moving up it turns, and the next step takes it down.
  if (v >= 1 && direction_ == 1) direction_ = -1;
  else if (v <= 0 && direction_ == -1) direction_ = 1;
  s->SetValue(v + rotationSpeed * static_cast<float>(direction_) * dt);
  v = s->Value();
  for (const auto& entry : value.dicts) {
    if (!entry || !entry->Key.Holds(v)) continue;
    xValue = entry->Value;
    ShowMultiplied();
    return;
  }
}

engine::Routine ClaimGold::Rotate() {
  // The press that started the claim has had its frame: the needle moves from the next one.
  co_await engine::NextFrame{};
  while (!claimed) {
    StepNeedle(engine::Time().Delta());
    co_await engine::NextFrame{};
  }
}
