#pragma once
// Graphic: a component that draws into its canvas and, when touchable, catches touches.
//
// A graphic draws in its object's rect (RectTransform; an empty rect without one), in sibling
// order: later siblings and children draw on top and are touched first. The drawn colour is
// color * tint (controls own the tint; designers own the colour) times the fade of the groups
// above. The UI system calls Populate once per frame while the graphic is active, enabled and
// not fully faded or clipped away.

#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {

class GlyphAtlas;
class SpriteSet;

// What a graphic may use while it fills the mesh.
struct UiContext {
  const Texture* white = nullptr;  // the UI atlas, which keeps a pure white texel
  glm::vec2 whiteUv{0};
  float pixelsPerUnit = 1;         // window pixels per unit of this canvas
  GlyphAtlas* atlas = nullptr;
  const SpriteSet* sprites = nullptr;
  // World canvases change size on screen every frame; their glyph sizes go in coarse steps so
  // that the atlas is not filled with every size in between.
  bool coarseGlyphSizes = false;
};

class Graphic : public Component {
 public:
  glm::vec4 color{1};
  glm::vec4 tint{1};
  bool touchable = true;
  // A clear sheet over a 3D view (a drag-to-look area): where a world canvas beneath it has a
  // touchable graphic, the touch goes to that one instead (see hit_test.h).
  bool passesToWorld = false;

  glm::vec4 DrawColor() const { return color * tint; }
  // The object's rect in its own space.
  UiRect LocalRect() const;

  virtual void Populate(UiMesh& mesh, const UiRect& rect, UiContext& context) = 0;
  // Whether a touch at `local` (in the graphic's space) lands on it.
  virtual bool Hit(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }
};

}  // namespace engine
