/*
 * Turns pointer events into scale tweens: the handlers keep _isDown and pick an end scale, and
 * ScaleTo replaces the running tween with one toward it.
 */
#include "salon/ui/button_scale.h"

#include <cmath>

#include "character/audio_manager.h"

void ButtonScale::OnCreated() {
  if (!_tfTarget) _tfTarget = &Owner();
  _tfTarget->GetTransform().SetLocalScale(glm::vec3(_scaleValue.x));
}

void ButtonScale::OnDestroyed() { _tween.Kill(); }

void ButtonScale::ScaleTo(float scale) {
  _tween.Kill();
  engine::SceneObject& target = _tfTarget.Get();
  // The duration follows the distance left: from 1.0 to 1.1 at speed 1 it is 0.1 s, and a reversal
  // at 1.05 gets only 0.05 s.
  const float seconds = std::abs(scale - target.GetTransform().LocalScale().x) / _scaleSpeed;
  _tween = engine::Scale(target, scale, seconds).SetRealTime().SetOwner(*this);
}

void ButtonScale::OnPointerDown(const engine::PointerEvent&) {
  _isDown = true;
  ScaleUp();
}

void ButtonScale::OnPointerExit(const engine::PointerEvent&) {
  if (_isDown) ScaleDown();
}

void ButtonScale::OnPointerEnter(const engine::PointerEvent&) {
  if (_isDown) ScaleUp();
}

void ButtonScale::OnPointerUp(const engine::PointerEvent&) {
  _isDown = false;
  ScaleDown();
}

void SFXButtonOnClick::OnPointerClick(const engine::PointerEvent&) {
  if (auto* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ButtonClick, false, false);
}
