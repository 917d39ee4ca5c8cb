#pragma once
// ButtonScale: press feedback. A held finger grows its target from the rest scale to the
// pressed scale at _scaleSpeed scale units a second (real time); dragging off shrinks it back,
// dragging on again grows it, lifting anywhere shrinks it.

#include <glm/vec2.hpp>

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/ui/events/pointer_event.h"

class ButtonScale : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::SceneObject> _tfTarget;  // its own object when not set
  glm::vec2 _scaleValue{1.0f, 1.1f};             // x: at rest, y: pressed
  float _scaleSpeed = 1.0f;
  bool _playSound = true;  // not used
  bool _isDown = false;

  void OnCreated() override;
  void OnDestroyed() override;

  std::uint32_t PointerEvents() const override {
    return engine::kPointerDown | engine::kPointerEnter | engine::kPointerUp | engine::kPointerExit | engine::kPointerClick;
  }
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerEnter(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnPointerExit(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override {}

  void ScaleUp() { ScaleTo(_scaleValue.y); }
  void ScaleDown() { ScaleTo(_scaleValue.x); }

 private:
  void ScaleTo(float scale);
  engine::TweenHandle _tween;
};

// Plays the click sound once for every click on its object.
class SFXButtonOnClick : public engine::Component, public engine::PointerHandler {
 public:
  std::uint32_t PointerEvents() const override { return engine::kPointerClick; }
  void OnPointerClick(const engine::PointerEvent&) override;
};
