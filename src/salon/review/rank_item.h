#pragma once
// RankItem: one row of the rank-title list: the star range a title covers and the title in its
// colour. A row whose first star total the player has not reached is dimmed to kDimAlpha, its
// two images and its title alike (their colours otherwise kept). Main thread only.

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"

class RankItem : public engine::Component {
 public:
  static constexpr float kDimAlpha = 100.f / 255.f;

  engine::Ref<engine::Graphic> _starImage, _rankStarsImage;
  engine::Ref<engine::Text> _rankStars, _rankTitle;
  int _start = 0;

  // "start-end", or "start+" when end is 0 (the last title); then SetState.
  void SetRankStars(int start, int end);
  void SetRankTitle(const std::string& title, const glm::vec4& color);
  // Dims the row while the profile's star total is below _start.
  void SetState();
  bool Dimmed() const;
};
