#pragma once
// Popup: how a panel of the kit comes and goes. Show activates the panel, fades it in and grows
// its card from kFromScale with a little overshoot; Hide fades and shrinks it and then
// deactivates it. Touches are blocked while it moves. Real time, so it works while the game is
// paused. Main thread only.

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/ui/layout/fade_group.h"

namespace scenes {

class Popup : public engine::Component {
 public:
  static constexpr float kFromScale = 0.7f, kSeconds = 0.22f;

  engine::Ref<engine::SceneObject> card;
  engine::Ref<engine::FadeGroup> fade;

  void Show();
  void Hide();
  void OnDestroyed() override { Stop(); }

 private:
  void Stop();
  engine::TweenHandle fade_, scale_;
};

}  // namespace scenes
