/*
 * Follows each finger from press to release and sends the matching events to targets remembered in
 * its Finger entry. Route matches touches to entries by id, presses new ones, then moves and
 * releases them in that order within the same frame. Hover, press and drag targets are looked up
 * separately, so one touch can press a row and drag the list around it.
 */
#include "engine/ui/events/pointer_router.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Send(const Ref<SceneObject>& target, PointerEventBit bit, const PointerEvent& e) {
  if (SceneObject* o = target.TryGet()) SendPointerEvent(*o, bit, e);
}

}  // namespace

void PointerRouter::Route(const std::vector<Touch>& touches, const HitFn& hit, const PointerSpace* space) {
  for (const Touch& t : touches) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == t.fingerId; });
    PointerEvent e;
    e.fingerId = t.fingerId;
    e.position = t.position;
    e.delta = t.delta;
    e.space = space;
    const std::optional<UiHit> h = hit(t.position);
    e.over = h ? h->object : nullptr;
    const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (it == fingers_.end()) {
      // A finger we have not seen: it pressed this frame (or while we were not routing).
      fingers_.push_back({t.fingerId, t.position - t.delta});
      // push_back may have moved the storage, so the iterator is taken anew.
      it = fingers_.end() - 1;
      PointerEvent down = e;
      // The press is placed where the finger was before this frame's motion: at (110, 50) with
      // delta (10, 0) it pressed at (100, 50).
      down.position = it->pressPosition;
      down.delta = {0, 0};
      Press(*it, down);
    }
    e.pressPosition = it->pressPosition;
    // A lift that carries motion moves first, so a flick that presses and lifts in one frame can
    // still become a drag and not a click.
    if (t.phase == TouchPhase::Moved || (ends && e.delta != glm::vec2(0))) Move(*it, e);
    if (ends) {
      Release(*it, e, t.phase == TouchPhase::Canceled);
      fingers_.erase(it);
    }
  }
  // Fingers that vanished without an end (input was reset) end as canceled.
  std::erase_if(fingers_, [&](Finger& f) {
    const bool gone = std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == f.id; });
    // This event has no object under it and no space, so Local() returns nothing to the handlers.
    if (gone) Release(f, PointerEvent{f.id, f.pressPosition, {0, 0}, f.pressPosition}, true);
    return gone;
  });
}

void PointerRouter::Press(Finger& f, const PointerEvent& e) {
  f.hovered = FindPointerTarget(e.over, kPointerEnter | kPointerExit);
  Send(f.hovered, kPointerEnter, e);
  f.dragTarget = FindPointerTarget(e.over, kPointerBeginDrag | kPointerDrag);
  Send(f.dragTarget, kPointerPotentialDrag, e);
  f.pressed = FindPointerTarget(e.over, kPointerDown | kPointerClick);
  Send(f.pressed, kPointerDown, e);
  // Read through the Ref after Down was sent, so an object destroyed by its own handler is
  // reported as nullptr.
  if (onPress) onPress(f.pressed.TryGet());
}

void PointerRouter::Move(Finger& f, PointerEvent e) {
  e.dragging = f.dragging;
  Ref<SceneObject> hovered = FindPointerTarget(e.over, kPointerEnter | kPointerExit);
  if (!(hovered == f.hovered)) {
    Send(f.hovered, kPointerExit, e);
    f.hovered = hovered;
    Send(f.hovered, kPointerEnter, e);
  }
  // Measured from the press, not per frame, and strictly: an offset of (6, 8) is exactly 10 and
  // does not start a drag at the default threshold. Without a drag target the finger never drags,
  // so it can still click after a long move.
  if (!f.dragging && f.dragTarget && glm::length(e.position - f.pressPosition) > dragThreshold) {
    f.dragging = e.dragging = true;
    // A drag that starts on a row belongs to what drags (a list, a slider); the row lets go.
    if (f.pressed && !(f.pressed == f.dragTarget)) {
      Send(f.pressed, kPointerUp, e);
      // Forgetting the pressed object keeps Release from sending it a second Up.
      f.pressed.Reset();
    }
    Send(f.dragTarget, kPointerBeginDrag, e);
  }
  // The frame that begins the drag also sends the first Drag.
  if (f.dragging) Send(f.dragTarget, kPointerDrag, e);
}

void PointerRouter::Release(Finger& f, PointerEvent e, bool canceled) {
  e.pressPosition = f.pressPosition;
  e.dragging = f.dragging;
  if (f.dragging) Send(f.dragTarget, kPointerEndDrag, e);
  Send(f.pressed, kPointerUp, e);
  // Compares targets, not graphics, so lifting over another child of the pressed button still
  // clicks.
  if (!canceled && !f.dragging && f.pressed && f.pressed == FindPointerTarget(e.over, kPointerDown | kPointerClick))
    Send(f.pressed, kPointerClick, e);
  Send(f.hovered, kPointerExit, e);
}

void PointerRouter::CancelAll() {
  for (Finger& f : fingers_) Release(f, PointerEvent{f.id, f.pressPosition, {0, 0}, f.pressPosition}, true);
  fingers_.clear();
}

bool PointerRouter::IsHeld(const SceneObject& object) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
    // dragTarget is set at the press already, so it counts as held only once the drag has begun.
    return f.pressed == &object || (f.dragging && f.dragTarget == &object);
  });
}

}  // namespace engine
