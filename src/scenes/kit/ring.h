#pragma once
// RingShape: the outline of the largest circle in its rect, `width` thick inwards, its edges
// soft over about one window pixel. For rims around see-through faces, which a RoundedRect's
// rim (a full shape under the face) would show through. It draws from the UI atlas's white
// texel, so it batches with shapes and text, and does not catch touches.

#include "engine/ui/graphics/graphic.h"

namespace scenes::kit {

class RingShape : public engine::Graphic {
 public:
  RingShape() { touchable = false; }

  float width = 8;

  void Populate(engine::UiMesh& mesh, const engine::UiRect& rect, engine::UiContext& context) override;
};

}  // namespace scenes::kit
