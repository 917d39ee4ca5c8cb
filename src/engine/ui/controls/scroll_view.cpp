/*
 * Moves a content rect inside a viewport by dragging, gliding and springing back. Offset is the
 * shared measure: the correction that would bring the content back into range, zero when it is
 * there. OnDrag uses it to soften the pull past an end, and OnFrame to choose between spring and
 * glide. OnFrame also measures the finger's speed during a drag, which becomes the glide's
 * starting velocity.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;  // canvas units a second

// Critically damped approach to `target`, as a spring of `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime, x = omega * dt;
  // Approximates exp(-x) without calling it; at x = 1 it gives 0.368.
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  return target + (change + temp) * e;
}

}  // namespace

// Grows ever more slowly and stays below viewSize: in a view of 1000, a pull of 100 moves about 52
// and a pull of 1000 about 355. The sign follows the pull.
float RubberBand(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

UiRect ScrollView::Bounds(glm::vec2 position) const {
  const auto* view = Owner().GetComponent<RectTransform>();
  const RectTransform* c = content.TryGet();
  if (!view || !c) return {};
  // Works on a copy of the anchoring, so a position can be tried without moving the content.
  RectAnchoring anchoring = *c;
  anchoring.anchoredPosition = position;
  const RectPlacement p = PlaceRect(anchoring, view->Rect());
  return {p.pivotPosition + p.local.min, p.pivotPosition + p.local.max};
}

glm::vec2 ScrollView::Offset(glm::vec2 position) const {
  const auto* view = Owner().GetComponent<RectTransform>();
  if (!view || !content) return {0, 0};
  const UiRect bounds = Bounds(position), v = view->Rect();
  glm::vec2 offset{0};
  // x: the left edge leads; y: the top edge leads.
  if (bounds.Width() <= v.Width()) offset.x = v.min.x - bounds.min.x;
  else if (bounds.min.x > v.min.x) offset.x = v.min.x - bounds.min.x;
  else if (bounds.max.x < v.max.x) offset.x = v.max.x - bounds.max.x;
  // With a view from 0 to 1000, content whose top is at 900 gets +100, whether it is too short to
  // fill the view or was pulled down too far.
  if (bounds.Height() <= v.Height()) offset.y = v.max.y - bounds.max.y;
  else if (bounds.max.y < v.max.y) offset.y = v.max.y - bounds.max.y;
  else if (bounds.min.y > v.min.y) offset.y = v.min.y - bounds.min.y;
  return Mask(offset);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  const auto local = e.Local(Owner());
  if (!local || !content) return;
  dragging_ = true;
  pointerStart_ = *local;
  contentStart_ = content->anchoredPosition;
  velocity_ = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& e) {
  const auto local = e.Local(Owner());
  const auto* view = Owner().GetComponent<RectTransform>();
  if (!dragging_ || !local || !content || !view) return;
  glm::vec2 position = content->anchoredPosition;
  // Measured from the start of the drag, not from the last event, so the softening below is not
  // applied on top of itself.
  const glm::vec2 wanted = contentStart_ + *local - pointerStart_;
  if (horizontal) position.x = wanted.x;
  if (vertical) position.y = wanted.y;
  const glm::vec2 offset = Offset(position);
  for (int axis = 0; axis < 2; ++axis)
    if (offset[axis] != 0) position[axis] += offset[axis] - RubberBand(offset[axis], view->Size()[axis]);
  // The offset first cancels the whole overshoot, then the softened part is put back: 100 past the
  // end in a view of 1000 becomes about 52.
  content->anchoredPosition = position;
}

void ScrollView::OnFrame() {
  RectTransform* c = content.TryGet();
  const float dt = Time().RealDelta();
  if (!c || dt <= 0) return;
  glm::vec2 position = c->anchoredPosition;
  if (dragging_) {
    // Follow the finger's speed, smoothed over a few frames, for the glide after release.
    const glm::vec2 now = (position - lastPosition_) / dt;
    velocity_ = glm::mix(velocity_, now, std::min(1.f, dt * 10));
  } else {
    const glm::vec2 offset = Offset(position);
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) {
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], velocity_[axis], elasticity, dt);
        if (std::abs(Offset(position)[axis]) < 0.01f) position[axis] += Offset(position)[axis], velocity_[axis] = 0;
      } else if (inertia) {
        // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000
        // falls to 135 after one second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    velocity_ = Mask(velocity_);
    c->anchoredPosition = position;
  }
  // Updated in each moving or resting frame too, so a new drag's first speed sample spans one
  // frame only.
  lastPosition_ = c->anchoredPosition;
}

bool ScrollView::IsMoving() const {
  return dragging_ || velocity_ != glm::vec2(0) || (content && Offset(content->anchoredPosition) != glm::vec2(0));
}

glm::vec2 ScrollView::NormalizedPosition() const {
  const auto* view = Owner().GetComponent<RectTransform>();
  const RectTransform* c = content.TryGet();
  if (!view || !c) return {0, 0};
  const UiRect b = Bounds(c->anchoredPosition), v = view->Rect();
  const glm::vec2 room = glm::max(b.Size() - v.Size(), glm::vec2(0));
  // With y up, scrolling down raises the content: 3000 units in a view of 1000 leave room 2000,
  // and a top edge 500 above the view's gives 0.25. Not clamped, so an overshoot reads below 0 or
  // above 1.
  return {room.x > 0 ? (v.min.x - b.min.x) / room.x : 0.f, room.y > 0 ? (b.max.y - v.max.y) / room.y : 0.f};
}

void ScrollView::SetNormalizedPosition(glm::vec2 t) {
  const auto* view = Owner().GetComponent<RectTransform>();
  RectTransform* c = content.TryGet();
  if (!view || !c) return;
  const UiRect b = Bounds(c->anchoredPosition), v = view->Rect();
  const glm::vec2 room = glm::max(b.Size() - v.Size(), glm::vec2(0));
  glm::vec2 p = c->anchoredPosition;
  // Solves NormalizedPosition for the edge and shifts the content by the difference. A `t` outside
  // 0 to 1 lands past an end, and OnFrame springs it back.
  if (horizontal) p.x += v.min.x - t.x * room.x - b.min.x;
  if (vertical) p.y += v.max.y + t.y * room.y - b.max.y;
  c->anchoredPosition = p;
  velocity_ = {0, 0};
}

}  // namespace engine
