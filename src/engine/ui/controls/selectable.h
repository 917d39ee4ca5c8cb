#pragma once
// Selectable: what buttons, toggles, sliders and text fields share. It tints a target graphic
// (its own object's first graphic unless set) by state: normal, pressed (a finger is down on
// it) or disabled (not interactable, itself or through a fade group). The tint is applied
// each late frame. A control that is not interactable still catches touches but ignores them.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> target;
  glm::vec4 normalTint{1};
  glm::vec4 pressedTint{0.85f, 0.85f, 0.85f, 1};
  glm::vec4 disabledTint{0.75f, 0.75f, 0.75f, 0.6f};

  bool IsInteractable() const;
  bool IsPressed() const { return presses_ > 0; }

  std::uint32_t PointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnLateFrame() override;
  void OnDisabled() override { presses_ = 0; }

 private:
  int presses_ = 0;  // fingers down on it
};

}  // namespace engine
