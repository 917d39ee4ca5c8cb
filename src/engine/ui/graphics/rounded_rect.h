#pragma once
// RoundedRect: a plain colour shape with round corners, the kit's chunky look: a darker lip
// below (lipHeight under the rect), a rim around (rimWidth inside the rect's edge), and the
// face. Edges fade over about one window pixel, so they stay smooth at any scale. It draws
// from the UI atlas's white texel, so it batches with text.

#include "engine/ui/graphics/graphic.h"

namespace engine {

class RoundedRect : public Graphic {
 public:
  float radius = 32;
  float rimWidth = 0;
  glm::vec4 rimColor{1};
  float lipHeight = 0;
  glm::vec4 lipColor{0, 0, 0, 0.25f};
  int cornerSteps = 8;

  void Populate(UiMesh& mesh, const UiRect& rect, UiContext& context) override;
  bool Hit(glm::vec2 local, const UiRect& rect) const override;
};

// One rounded shape with a soft edge `feather` wide straddling its outline.
void RoundedShape(UiMesh& mesh, const UiRect& rect, float radius, int cornerSteps, float feather, glm::vec2 uv,
                  glm::vec4 color);

}  // namespace engine
