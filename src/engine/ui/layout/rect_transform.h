#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle.
//
// The anchors are fractions of the parent rect (0,0 bottom left, 1,1 top right). When the two
// anchors meet, sizeDelta is the size; when they spread, the rect stretches with the parent and
// sizeDelta is added to the spread. anchoredPosition places the pivot relative to the point of
// the anchor box at the pivot's fractions. The layout pass writes the result: Rect() in the
// object's own space (the pivot at the origin) and the pivot into Transform's local x and y,
// so that scale and rotation on the Transform act about the pivot.
//
// A root of a canvas gets its rect from the canvas. An object without a RectTransform under a
// canvas hands its parent's rect on to its children (and its own graphics have no rect).

#include "engine/scene/component.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {

struct RectAnchoring {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};
};

struct RectPlacement {
  glm::vec2 pivotPosition{0};  // in the parent's space
  UiRect local;                // about the pivot
};

// Where `anchoring` lands inside `parent` (in the parent's own space).
RectPlacement PlaceRect(const RectAnchoring& anchoring, const UiRect& parent);

class RectTransform final : public Component, public RectAnchoring {
 public:
  RectTransform() = default;
  explicit RectTransform(const RectAnchoring& anchoring) : RectAnchoring(anchoring) {}

  // Anchors at the parent's corners, with the edges inset by the given amounts.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Both anchors and the pivot at `fraction`, the rect `size` large, `offset` away from there.
  void Pin(glm::vec2 fraction, glm::vec2 size, glm::vec2 offset = {0, 0});
  // Edges relative to the anchor box corners, as the layout would see them.
  glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
  void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

  // Results of the last layout.
  const UiRect& Rect() const { return rect_; }
  glm::vec2 Size() const { return rect_.Size(); }
  // Layout groups leave children that opt out where their own anchors put them.
  bool ignoreLayout = false;

  // Layout pass only: places this rect inside `parent` and moves the Transform to the pivot.
  void Apply(const UiRect& parent);
  void SetRect(const UiRect& local) { rect_ = local; }

 private:
  UiRect rect_;
};

}  // namespace engine
