#pragma once
// ScrollView: a viewport (this object's rect; give it a RectMask to clip) over a larger
// content rect (a direct child), moved by dragging. A touch that begins on a row and then
// drags scrolls the list and does not click the row (the router lets the row go).
//
// Letting go keeps the content moving (inertia: the velocity keeps decelerationRate of itself
// each second); pulled past an end, the content stretches less the further it is pulled and
// springs back in about `elasticity` seconds. Content smaller than the viewport rests at the
// top (vertical) or left (horizontal). Runs on real time, so a paused game still scrolls.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float elasticity = 0.1f;

  bool IsDragging() const { return dragging_; }
  glm::vec2 Velocity() const { return velocity_; }
  // Still moving: dragged, gliding, or springing back.
  bool IsMoving() const;
  // 0 at the top (or left), 1 at the bottom (right), on each axis; 0 when the content fits.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 t);
  void StopMovement() { velocity_ = {0, 0}; }

  std::uint32_t PointerEvents() const override { return kPointerDragAll; }
  void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnFrame() override;

 private:
  // How far the content at `position` must move to sit inside its range.
  glm::vec2 Offset(glm::vec2 position) const;
  // The content's rect in the viewport's space when placed at `position`.
  UiRect Bounds(glm::vec2 position) const;
  glm::vec2 Mask(glm::vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

  bool dragging_ = false;
  glm::vec2 pointerStart_{0}, contentStart_{0};
  glm::vec2 velocity_{0}, lastPosition_{0};
};

// How far content moves when pulled `overStretch` past its end in a view `viewSize` long.
float RubberBand(float overStretch, float viewSize);

}  // namespace engine
