/*
 * Writes one rank row and fades it by comparing the profile's stars with _start; both setters end
 * in SetState, so the fade follows what they wrote.
 */
#include "salon/review/rank_item.h"

#include <fmt/format.h>

#include "character/user_data_service.h"

namespace {

void SetAlpha(engine::Graphic* g, float alpha) {
  if (g) g->color.a = alpha;
}

}  // namespace

void RankItem::SetRankStars(int start, int end) {
  _start = start;
  if (engine::Text* t = _rankStars.TryGet()) t->SetText(end != 0 ? fmt::format("{}-{}", start, end) : fmt::format("{}+", start));
  SetState();
}

void RankItem::SetRankTitle(const std::string& title, const glm::vec4& color) {
  engine::Text* t = _rankTitle.TryGet();
  if (!t) return;
  t->SetText(title);
  t->color = color;
  // The new colour brings its own alpha, so the fade has to be applied after it.
  SetState();
}

// Reaching the threshold exactly counts: with _start 50, 49 stars dim the row and 50 do not.
bool RankItem::Dimmed() const { return UserDataService::GetStar() < _start; }

void RankItem::SetState() {
  const float alpha = Dimmed() ? kDimAlpha : 1.f;
  SetAlpha(_starImage.TryGet(), alpha);
  SetAlpha(_rankStarsImage.TryGet(), alpha);
  SetAlpha(_rankTitle.TryGet(), alpha);
}
