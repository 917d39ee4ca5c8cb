// The gold and star counters: a count from the number shown to a new one, by frame time.
#include <algorithm>
#include <charconv>
#include <string>

#include "salon/ui/effect_system.h"

int EffectSystem::ReadCount(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  const auto last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+') ++begin;  // from_chars takes no plus sign
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? value : 0;
}

void EffectSystem::GoldTextAnim(int newGold, float animTime) { CountText(goldTxt, iGoldAnim, newGold, animTime); }

void EffectSystem::StarTextAnim(int newStar, float animTime) { CountText(starTxt, iStarAnim, newStar, animTime); }

void EffectSystem::CountText(engine::Ref<engine::Text> text, engine::RoutineId& running, int newValue,
                             float animTime) {
  StopRoutine(running);
  running = {};
  engine::Text* shown = text.TryGet();
  if (!shown) return;
  // An inactive component cannot run a routine; the counter still has to be right.
  if (!IsActiveAndEnabled()) {
    shown->SetText(std::to_string(newValue));
    return;
  }
  running = StartRoutine(CountRoutine(text, ReadCount(shown->GetText()), newValue, animTime));
}

// Shows from + (to - from) * progress, truncated, once a frame; then exactly `to`.
engine::Routine EffectSystem::CountRoutine(engine::Ref<engine::Text> text, int from, int to, float animTime) {
  const double span = static_cast<double>(to) - from;
  for (float t = 0; t < animTime;) {
    engine::Text* shown = text.TryGet();
    if (!shown) co_return;
    const double progress = std::clamp(t / animTime, 0.f, 1.f);
    shown->SetText(std::to_string(static_cast<int>(from + span * progress)));
    t += engine::Time().Delta();
    co_await engine::NextFrame();
  }
  if (engine::Text* shown = text.TryGet()) shown->SetText(std::to_string(to));
}
