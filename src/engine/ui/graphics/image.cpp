/*
 * Fills the mesh with a sprite, or plain colour without one, by choosing a texture and frame first
 * and then the quad builder that suits the type.
 */
#include "engine/ui/graphics/image.h"

namespace engine {

void UiImage::Populate(UiMesh& mesh, const UiRect& rect, UiContext& context) {
  SpriteFrame frame;
  if (sprite && sprite->texture) {
    mesh.SetTexture(sprite->texture.get());
    frame = {sprite->uv, sprite->size, sprite->border};
  } else {
    mesh.SetTexture(context.white);
    // Both uv corners sit on the same white texel, so the draw colour comes out unchanged.
    frame.uv = {context.whiteUv, context.whiteUv};
  }
  const glm::vec4 c = DrawColor();
  UiRect r = rect;
  // The height test avoids dividing by zero; sliced images ignore preserveAspect and fill the
  // rect.
  if (preserveAspect && type != Type::Sliced && frame.size.y > 0) r = FitAspect(rect, frame.size.x / frame.size.y);
  switch (type) {
    case Type::Simple:
      mesh.Quad(r.min, r.max, frame.uv, c);
      break;
    case Type::Sliced:
      SlicedQuads(mesh, r, frame, borderScale, fillCentre, c);
      break;
    case Type::Filled:
      if (fill == Fill::Radial && ringWidth > 0) RingFill(mesh, r, frame, ringWidth, fillOrigin, clockwise, fillAmount, c);
      else if (fill == Fill::Radial) RadialFill(mesh, r, frame, fillOrigin, clockwise, fillAmount, c);
      else BarFill(mesh, r, frame, fill == Fill::Vertical, fillOrigin, fillAmount, c);
      break;
  }
}

}  // namespace engine
