/*
 * Runs a house ad's life from the first Tick to Close. Tick adds up watched time and calls Earned
 * when none is left, which swaps the countdown for the close button. Close may come from a button,
 * a handler or the owner, and the flags make it report once.
 */
#include "scenes/ads/full_screen_ad.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/graphics/rounded_rect.h"
#include "scenes/kit/counters.h"
#include "scenes/kit/palette.h"

namespace scenes::ads {

using platform::local::HouseAdFormat;

float FullScreenAd::SecondsLeft() const {
  if (format_ != HouseAdFormat::Rewarded || watched_) return 0;
  return std::max(0.f, kRewardedSeconds - static_cast<float>(watchedSeconds_));
}

void FullScreenAd::Tick(double now) {
  if (closed_) return;
  if (!opened_) {
    opened_ = true;
    // Makes the first step zero, so time before the first Tick is not counted as watched.
    last_ = now;
    if (handlers_.onOpened) handlers_.onOpened();
    if (closed_) return;  // the report closed it
  }
  const double step = std::max(0.0, now - last_);
  last_ = now;
  if (watched_) return;
  if (!asking_) watchedSeconds_ += step;
  const float left = SecondsLeft();
  // Other formats have no seconds left from the start, so they pass through Earned on their first
  // Tick.
  if (left <= 0) return Earned();
  if (auto* ring = ring_.TryGet()) ring->fillAmount = left / kRewardedSeconds;
  // Rounded up: 4.2 seconds left shows 5, and 0 is never shown.
  if (auto* text = seconds_.TryGet()) text->SetText(fmt::format("{}", static_cast<int>(std::ceil(left))));
}

void FullScreenAd::Earned() {
  watched_ = true;
  Ask(false);
  if (auto* o = countdown_.TryGet()) o->SetActive(false);
  if (auto* o = earlyClose_.TryGet()) o->SetActive(false);
  if (auto* o = close_.TryGet()) o->SetActive(true);
  if (auto* text = status_.TryGet()) {
    engine::SceneObject& chip = *text->Owner().Parent();
    kit::SetChipText({chip, *text}, "Reward earned!");
    if (auto* face = chip.GetComponent<engine::RoundedRect>()) face->color = kit::colour::kGold;
  }
}

void FullScreenAd::Ask(bool asking) {
  asking_ = asking && !watched_;
  if (auto* o = question_.TryGet()) o->SetActive(asking_);
}

void FullScreenAd::Close() {
  if (closed_) return;
  closed_ = true;
  const bool watched = format_ != HouseAdFormat::Rewarded || watched_;
  // Moved out first, since the handler runs after the ad is taken down and may show the next one.
  auto onClosed = std::move(handlers_.onClosed);
  handlers_ = {};
  Owner().SetActive(false);
  engine::Destroy(Owner());
  if (onClosed) onClosed(watched);
}

}  // namespace scenes::ads
