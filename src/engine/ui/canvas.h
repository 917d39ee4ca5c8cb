#pragma once
// Canvas: the root of a tree of UI objects, drawn into one draw list.
//
// A screen canvas is laid out at a reference size (1080 x 1920, y up, origin bottom left) and
// scaled to the window. Expand (the default) scales by the smaller of the two ratios, so the
// whole reference rect stays visible and the canvas grows on the other axis: a 9:21 phone gets
// a taller canvas, a 3:4 tablet a wider one; anchor to edges and corners, keep what matters
// inside the reference rect. The window's safe area (notches, rounded corners) is given in
// window pixels; SafeArea stretches an object to it.
//
// A world canvas is placed in the 3D scene by its object's Transform (whose scale turns canvas
// units into world units); its rect is its RectTransform's sizeDelta about the pivot.
// Canvases draw in ascending sortOrder, screen canvases after world ones; touches go the other way.

#include <glm/mat4x4.hpp>

#include "engine/scene/component.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {

enum class CanvasMode { Screen, World };
enum class CanvasMatch { Expand, Width, Height };

// Window pixels per canvas unit for a screen canvas.
float CanvasScale(glm::vec2 window, glm::vec2 reference, CanvasMatch match);

class Canvas final : public Component {
 public:
  explicit Canvas(CanvasMode mode = CanvasMode::Screen) : mode(mode) {}

  CanvasMode mode;
  int sortOrder = 0;
  glm::vec2 referenceSize{1080, 1920};
  CanvasMatch match = CanvasMatch::Expand;

  // Results of the last layout. Rect() is in the root's own space (screen canvases: from 0).
  const UiRect& Rect() const { return rect_; }
  // Window pixels per canvas unit (for a world canvas, about its centre, seen by the camera).
  float Scale() const { return scale_; }
  // Screen canvases: the safe area in canvas units.
  const UiRect& SafeRect() const { return safe_; }
  glm::vec2 WindowToCanvas(glm::vec2 px) const { return px / scale_; }
  glm::vec2 CanvasToWindow(glm::vec2 p) const { return p * scale_; }
  // Canvas units to clip space (screen) or to world space (world), as the draw list wants it.
  glm::mat4 DrawTransform() const;

  // Layout pass only. Insets are left, bottom, right, top in window pixels.
  void FitScreen(glm::vec2 window, glm::vec4 safeInsets);
  void FitWorld(glm::vec2 window, const glm::mat4& viewProjection);

 private:
  UiRect rect_{{0, 0}, {1080, 1920}};
  UiRect safe_ = rect_;
  float scale_ = 1;
};

// Stretches its object to the safe area of its screen canvas (applied by the layout pass).
class SafeArea final : public Component {};

}  // namespace engine
