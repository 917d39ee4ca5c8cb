#pragma once
// Toast: a small plum banner with a white message that pops up and goes by itself.
//
// Toast() builds it showing `message` (a still banner, as on a contact sheet). ToastPop::Show
// changes the message, refits the banner's width to it and pops it: from kPopScale to full
// size over kPopSeconds with a little overshoot, held for `seconds`, then faded out over
// kFadeSeconds and made inactive. A Show during a pop starts it again. Real time, so it also
// pops while the game is paused. It does not catch touches.

#include <string>

#include "engine/animation/tween_handle.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/text/text.h"

namespace scenes::kit {

class ToastPop : public engine::Component {
 public:
  static constexpr float kPopScale = 0.6f, kPopSeconds = 0.25f, kFadeSeconds = 0.3f;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::FadeGroup> fade;

  void Show(std::string message, float seconds = 1.6f);
  // The banner's width for the text it has now.
  void Fit();
  void OnDestroyed() override;

 private:
  void Stop();
  engine::TweenHandle scale_, hold_, fadeOut_;
};

struct ToastParts {
  engine::SceneObject& object;
  engine::Text& text;
  ToastPop& pop;
};
ToastParts Toast(engine::SceneObject& parent, std::string name, std::string message);

}  // namespace scenes::kit
