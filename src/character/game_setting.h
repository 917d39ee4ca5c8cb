#pragma once
// GameSetting: the sound settings panel. Two sliders, music and sound, show the profile's levels
// and write a new level (the slider's value truncated to a whole number) to the profile and to
// the audio channels. The handlers are attached only after the sliders show the stored levels,
// so opening the panel writes nothing back.

#include "engine/engine.h"
#include "engine/ui/controls/slider.h"

class GameSetting : public engine::Component {
 public:
  engine::Ref<engine::Slider> music;
  engine::Ref<engine::Slider> sound;

  engine::Routine OnFirstFrame() override;
};
