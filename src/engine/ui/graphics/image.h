#pragma once
// UiImage: a sprite (or plain colour, without one) drawn in its rect, whole, sliced or filled.
//
// Sliced uses the sprite's border; borderScale turns its texture pixels into rect units.
// Filled draws `fillAmount` (0..1) of the image as a bar, a pie or a ring (ringWidth > 0, in
// rect units) from `fillOrigin` (bars: 0 left/bottom, 1 right/top; pies and rings: 0 bottom,
// 1 right, 2 top, 3 left). preserveAspect keeps a simple or filled sprite's proportions.

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image_geometry.h"

namespace engine {

class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { Horizontal, Vertical, Radial };

  UiImage() = default;
  explicit UiImage(Sprite s, Type t = Type::Simple) : sprite(std::move(s)), type(t) {}

  std::optional<Sprite> sprite;
  Type type = Type::Simple;
  float borderScale = 1;
  bool fillCentre = true;
  Fill fill = Fill::Horizontal;
  int fillOrigin = 0;
  bool clockwise = true;
  float fillAmount = 1;
  float ringWidth = 0;
  bool preserveAspect = false;

  void Populate(UiMesh& mesh, const UiRect& rect, UiContext& context) override;
};

}  // namespace engine
