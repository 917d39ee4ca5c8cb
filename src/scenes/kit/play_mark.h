#pragma once
// PlayMark: the "watch an ad" triangle, pointing right inside its rect, with round corners, a
// white face and a plum outline like the kit's text. It draws from the UI atlas's white texel,
// so it batches with shapes and text. It does not catch touches.

#include <span>

#include <glm/vec2.hpp>

#include "engine/ui/graphics/graphic.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {

class PlayMark : public engine::Graphic {
 public:
  PlayMark() {
    touchable = false;
    color = colour::kWhite;
  }

  glm::vec4 outlineColour = colour::kPlum;
  float outline = 6;   // rect units, outside the rect
  float rounding = 6;  // corner radius, rect units

  void Populate(engine::UiMesh& mesh, const engine::UiRect& rect, engine::UiContext& context) override;
};

// A convex polygon (corners counter-clockwise) with corners rounded by `radius` and then grown by
// `grow`, its edge soft over `feather`.
void RoundedPolygon(engine::UiMesh& mesh, std::span<const glm::vec2> corners, float radius, float grow, float feather,
                    glm::vec2 uv, glm::vec4 colour);

}  // namespace scenes::kit
