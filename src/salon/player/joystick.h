#pragma once
// Joystick: the on-screen stick the player walks by. A drag anywhere on the base points the stick
// from the base's centre toward the finger: `direction` is that unit vector, whatever the drag's
// length (no dead zone, no magnitude), and the knob follows the finger up to the rim. A press
// alone does nothing; lifting the finger, or disabling the control, puts the knob back and the
// direction to zero.
//
// Points are taken in the base's own rect space, measured from the rect's middle (wherever the
// layout put its pivot), so the stick keeps working when the layout moves or resizes the base. On the desktop, Push() lets the
// keyboard stand in for a thumb while no finger holds the stick. Main thread.

#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event.h"

class Joystick : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::SceneObject> joystickObj;  // the base
  engine::Ref<engine::SceneObject> dragObj;      // the knob
  engine::Ref<engine::SceneObject> boundary;     // a marker on the base's rim
  float radius = 0;
  glm::vec3 inputPos{0};  // the centre, in the base's space
  glm::vec3 startPos{0};  // where the base rests (its anchored position)

  const glm::vec3& direction() const { return direction_; }
  bool Held() const { return finger_ >= 0; }

  std::uint32_t PointerEvents() const override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // Points the stick along `along` (x right, y up; zero releases it), the knob on the rim. Ignored
  // while a finger holds the stick.
  void Push(glm::vec2 along);

  // The finger's point in the base's space, from its middle (zero when it cannot be mapped).
  glm::vec3 ConvertToWorldPoint(const engine::PointerEvent& e) const;

  engine::Routine OnFirstFrame() override;
  void OnDisabled() override;

 private:
  void MoveKnob(glm::vec3 p);
  void Release();

  glm::vec3 direction_{0};
  std::int64_t finger_ = -1;
  bool pushed_ = false;
};
