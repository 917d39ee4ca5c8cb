#pragma once
// RotateView: the room's input area. A horizontal drag turns the camera rig; a tap that did not
// drag clicks the display item (or world-space button) under the finger. The round disables it
// while the player sits in a station. Main thread.

#include <glm/vec2.hpp>

#include "engine/scene/scene_object.h"

#include "engine/ui/events/pointer_event.h"

class RotateView : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::SceneObject> camRotation;
  float sensitivity = 10;
  std::uint32_t layer = 0;        // display items
  std::uint32_t canvasLayer = 0;  // world-space buttons

  std::uint32_t PointerEvents() const override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override;

 private:
  glm::vec2 inputPos{0};
  bool bDrag = false;
};
