#pragma once
// PointerRouter: turns each frame's touches into pointer events (see pointer_event.h), one
// state per finger, so several fingers work at once. Targets are held by Ref: an object that
// goes away mid-gesture simply gets no more events. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "engine/ui/events/hit_test.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

class PointerRouter {
 public:
  using HitFn = std::function<std::optional<UiHit>(glm::vec2 window)>;

  // A finger that moves further than this (window pixels) from where it pressed starts a drag.
  float dragThreshold = 10;
  // Told of every press with the object pressed (nullptr when the touch hit nothing to press).
  std::function<void(SceneObject*)> onPress;

  void Route(const std::vector<Touch>& touches, const HitFn& hit, const PointerSpace* space);
  // Ends every gesture without clicks, as when the application loses its input.
  void CancelAll();
  std::size_t ActiveFingers() const { return fingers_.size(); }
  // Whether some finger is pressing or dragging `object`.
  bool IsHeld(const SceneObject& object) const;

 private:
  struct Finger {
    std::int64_t id = 0;
    glm::vec2 pressPosition{0};
    Ref<SceneObject> hovered, pressed, dragTarget;
    bool dragging = false;
  };
  void Press(Finger& f, const PointerEvent& e);
  void Move(Finger& f, PointerEvent e);
  void Release(Finger& f, PointerEvent e, bool canceled);

  std::vector<Finger> fingers_;
};

}  // namespace engine
