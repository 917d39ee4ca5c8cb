#include "salon/player/joystick.h"

#include <glm/geometric.hpp>

#include "engine/ui/layout/rect_transform.h"

namespace {
constexpr float kSmallest = 0.00001f;

engine::RectTransform* RectOf(const engine::Ref<engine::SceneObject>& o) {
  engine::SceneObject* object = o.TryGet();
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

std::uint32_t Joystick::PointerEvents() const {
  return engine::kPointerDown | engine::kPointerUp | engine::kPointerDragAll;
}

engine::Routine Joystick::OnFirstFrame() {
  if (engine::RectTransform* base = RectOf(joystickObj)) startPos = glm::vec3(base->anchoredPosition, 0);
  inputPos = glm::vec3(0);
  // The marker sits at its anchored offset from the base's centre.
  if (engine::RectTransform* rim = RectOf(boundary)) radius = glm::length(rim->anchoredPosition);
  co_return;
}

// Measured from the middle of the base's rect, not from its pivot: a base pinned by a corner has
// its pivot there, and a finger at the middle would read as pushed toward that corner's opposite.
glm::vec3 Joystick::ConvertToWorldPoint(const engine::PointerEvent& e) const {
  engine::SceneObject* base = joystickObj.TryGet();
  const auto local = base ? e.Local(*base) : std::nullopt;
  if (!local) return glm::vec3(0);
  const engine::RectTransform* rect = base->GetComponent<engine::RectTransform>();
  return glm::vec3(*local - (rect ? rect->Rect().Centre() : glm::vec2(0)), 0);
}

void Joystick::OnPointerDown(const engine::PointerEvent& e) {
  // The base stays where it is; the finger is only remembered, for the keyboard to yield to.
  finger_ = e.fingerId;
  pushed_ = false;
}

void Joystick::OnDrag(const engine::PointerEvent& e) {
  finger_ = e.fingerId;
  glm::vec3 p = ConvertToWorldPoint(e);
  const glm::vec3 v = p - inputPos;
  const float length = glm::length(v);
  direction_ = length > kSmallest ? v / length : glm::vec3(0);
  if (length > radius) p = inputPos + direction_ * radius;
  MoveKnob(p);
}

void Joystick::OnPointerUp(const engine::PointerEvent& e) {
  if (finger_ >= 0 && e.fingerId != finger_) return;
  Release();
}

void Joystick::OnDisabled() { Release(); }

void Joystick::Push(glm::vec2 along) {
  if (Held()) return;
  const float length = glm::length(along);
  if (length <= kSmallest) {
    if (pushed_) Release();
    return;
  }
  pushed_ = true;
  direction_ = glm::vec3(along / length, 0);
  MoveKnob(inputPos + direction_ * radius);
}

void Joystick::MoveKnob(glm::vec3 p) {
  if (engine::RectTransform* knob = RectOf(dragObj)) knob->anchoredPosition = glm::vec2(p);
}

void Joystick::Release() {
  finger_ = -1;
  pushed_ = false;
  if (engine::RectTransform* base = RectOf(joystickObj)) base->anchoredPosition = glm::vec2(startPos);
  MoveKnob(inputPos);
  direction_ = glm::vec3(0);
}
