/*
 * Keeps one stored value in step with the pointer, the range and the two anchored visuals. Presses
 * and drags become a 0..1 position along the rect, which is mapped to the range and goes through
 * Set, as do values from code. Set cleans, stores, redraws and only then raises the event, so a
 * listener that reads Value() sees the new one.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

float Slider::Clean(float v) const {
  // The range may run backwards (minValue above maxValue); std::clamp needs its bounds in order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A backward range works: from 10 to 0, the value 7.5 gives
  // -2.5 / -10 = 0.25.
  return maxValue == minValue ? 0.f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

void Slider::SetRange(float min, float max, bool notify) {
  minValue = min, maxValue = max;
  Set(value_, notify);
}

void Slider::Set(float value, bool notify) {
  const float v = Clean(value);
  const bool changed = v != value_;
  value_ = v;
  // Redrawn even when the value stays: 5 sits at 0.5 in 0..10 but at 0.25 once the range is 0..20.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  FromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { FromPointer(e); }

void Slider::FromPointer(const PointerEvent& e) {
  if (!IsInteractable()) return;
  const auto* rt = Owner().GetComponent<RectTransform>();
  const std::optional<glm::vec2> p = e.Local(Owner());
  if (!rt || !p) return;
  const UiRect r = rt->Rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float length = r.Size()[axis];
  if (length <= 0) return;
  // With r.min at -100 and a length of 200, a touch at 50 gives 0.75, or 0.25 when the direction
  // is reversed.
  float t = std::clamp(((*p)[axis] - r.min[axis]) / length, 0.f, 1.f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0;
  if (RectTransform* f = fill.TryGet()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {1, 1};
    f->anchorMin[axis] = reversed ? 1 - t : 0;
    f->anchorMax[axis] = reversed ? 1 : t;
  }
  if (RectTransform* h = handle.TryGet()) {
    h->anchorMin = {0, 0};
    h->anchorMax = {1, 1};
    h->anchorMin[axis] = h->anchorMax[axis] = reversed ? 1 - t : t;
  }
}

}  // namespace engine
