#pragma once
// Pointer events: what a finger does to the UI, delivered to components that implement
// PointerHandler (alongside Component). PointerEvents() says which events a component takes;
// the router gives each event to the nearest object, from the touched graphic's object up to
// its canvas, that has an active, enabled component taking it, and calls every such component
// of that object. One finger's sequence:
//   down:     Enter, PotentialDrag (to the drag target), Down (to the press target)
//   moving:   Exit/Enter as it crosses objects; past the drag threshold, BeginDrag then Drag,
//             and a press on another object than the drag target is let go (Up, no Click)
//   up:       EndDrag when dragging, Up, Click when it lifts over the object it pressed and never
//             dragged, Exit
//   canceled: as up, without Click.

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

enum PointerEventBit : std::uint32_t {
  kPointerDown = 1 << 0,
  kPointerUp = 1 << 1,
  kPointerEnter = 1 << 2,
  kPointerExit = 1 << 3,
  kPointerClick = 1 << 4,
  kPointerPotentialDrag = 1 << 5,
  kPointerBeginDrag = 1 << 6,
  kPointerDrag = 1 << 7,
  kPointerEndDrag = 1 << 8,
  kPointerDragAll = kPointerPotentialDrag | kPointerBeginDrag | kPointerDrag | kPointerEndDrag,
};

// Maps window pixels into an object's rect space through its canvas (and camera).
class PointerSpace {
 public:
  virtual ~PointerSpace() = default;
  virtual std::optional<glm::vec2> WindowToLocal(const SceneObject& object, glm::vec2 window) const = 0;
};

struct PointerEvent {
  std::int64_t fingerId = 0;
  glm::vec2 position{0};       // window pixels, origin bottom left
  glm::vec2 delta{0};          // since the last frame
  glm::vec2 pressPosition{0};
  SceneObject* over = nullptr;  // the object of the graphic under the finger, if any
  bool dragging = false;
  const PointerSpace* space = nullptr;

  // The position (or the press position) in `object`'s rect space, if it can be mapped.
  std::optional<glm::vec2> Local(const SceneObject& object) const {
    return space ? space->WindowToLocal(object, position) : std::nullopt;
  }
  std::optional<glm::vec2> PreviousLocal(const SceneObject& object) const {
    return space ? space->WindowToLocal(object, position - delta) : std::nullopt;
  }
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual std::uint32_t PointerEvents() const = 0;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// The nearest object from `from` up (stopping after `top`) with a live handler for any of `bits`.
SceneObject* FindPointerTarget(SceneObject* from, std::uint32_t bits, const SceneObject* top = nullptr);
// Calls the event on every live handler of `target` that takes `bit` (each call guarded).
void SendPointerEvent(SceneObject& target, PointerEventBit bit, const PointerEvent& event);

}  // namespace engine
