#pragma once
// The sound settings panel's controls, in the kit's look. Each is a UI object named `name`
// carrying the engine control, centred in `parent` until placed (see Place).
//
//   Switch        an on/off switch: a round track (mint when on, lilac when off) with a white
//                 knob that slides to the on side. 200 x 112.
//   VolumeSlider  a bar with a pink fill up to a white knob ringed in pink; `width` is the whole
//                 widget, knob included, and the whole of it (112 high) takes the finger.
//
// SwitchLook keeps a switch's track and knob in step with its toggle, sliding over kSlideSeconds
// of real time (so it works while the game is paused); Snap puts them where the toggle is at once
// (the builder does, and so does OnCreated).

#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/rect_transform.h"

namespace scenes::kit {

struct SwitchParts {
  engine::SceneObject& object;
  engine::Toggle& toggle;
};
SwitchParts Switch(engine::SceneObject& parent, std::string name, bool on);

struct SliderParts {
  engine::SceneObject& object;
  engine::Slider& slider;
};
SliderParts VolumeSlider(engine::SceneObject& parent, std::string name, float value, float width = 560);

class SwitchLook : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.12f;

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::RoundedRect> track;
  engine::Ref<engine::RectTransform> knob;
  float travel = 0;  // the knob's offset from the centre, on the on side

  void Snap();
  void OnCreated() override { Snap(); }
  void OnLateFrame() override;

 private:
  void Show(float t);
  float at_ = 0;  // 0 off, 1 on
};

}  // namespace scenes::kit
