/*
 * Fills a result row and, for the player, animates the boosted totals. SetInfor first writes the
 * plain values, then replaces them with the multiplied form and schedules a delayed call that
 * starts one Count for stars and one for gold. The three tween handles belong to the row, so
 * refilling it can stop whatever is pending.
 */
#include "salon/review/results_row.h"

#include <cmath>

#include <fmt/format.h>

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.TryGet()) t->SetText(std::move(value));
}

}  // namespace

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
int ResultsRow::RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string ResultsRow::Multiplied(float multiple, int value) {
  if (multiple > 1) return fmt::format("{} x {}", multiple, value);
  return fmt::format("{}", value);
}

int ResultsRow::GoldOf(int rank) const {
  return rank >= 0 && rank < static_cast<int>(iGold.size()) ? iGold[rank] : 0;
}

void ResultsRow::SetInfor(int rank, const std::string& playerName, int starValue) {
  // A leftover wait or count would write the previous entry's numbers over the new ones.
  wait_.Kill();
  starCount_.Kill();
  goldCount_.Kill();
  const int rowGold = GoldOf(rank);
  SetText(place, fmt::format("{}", rank + 1));
  SetText(player, playerName);
  SetText(star, fmt::format("{}", starValue));
  SetText(gold, fmt::format("{}", rowGold));
  const bool isPlayer = playerName == kPlayerName;
  if (engine::SceneObject* outline = userOutLine.TryGet()) outline->SetActive(isPlayer);
  if (!isPlayer || !boosterMultiples) return;
  const std::optional<Multiples> m = boosterMultiples();
  if (!m) return;
  // With a multiple of 1.5 and 7 stars the text reads "1.5 x 7", and the count ends at 10, from
  // 10.5.
  const int finalStar = RoundEven(static_cast<double>(m->star) * starValue);
  const int finalGold = RoundEven(static_cast<double>(m->coin) * rowGold);
  SetText(star, Multiplied(m->star, starValue));
  SetText(gold, Multiplied(m->coin, rowGold));
  wait_ = engine::DelayedCall(*this, kCountDelaySeconds, [this, starValue, finalStar, rowGold, finalGold] {
            Count(star, starValue, finalStar, starCount_);
            Count(gold, rowGold, finalGold, goldCount_);
          }).SetRealTime();
}

void ResultsRow::Count(engine::Ref<engine::Text> text, int from, int to, engine::TweenHandle& tween) {
  // Shared by the getter and the setter, which outlive this call.
  auto shown = std::make_shared<float>(static_cast<float>(from));
  tween = engine::To(
              *this, [shown] { return *shown; },
              [shown, text](float v) {
                *shown = v;
                SetText(text, fmt::format("{}", RoundEven(v)));
              },
              static_cast<float>(to), kCountSeconds)
              .SetEase(engine::Ease::Linear)
              .SetRealTime();
}
