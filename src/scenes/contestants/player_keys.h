#pragma once
// PlayerKeys: on the desktop the arrow keys and W A S D push the stick (and its knob) in place of
// a thumb, as long as no finger holds it. Each frame, before the fixed steps read the stick.
// Main thread.

#include "engine/scene/component.h"
#include "salon/player/joystick.h"

namespace scenes {

class PlayerKeys : public engine::Component {
 public:
  engine::Ref<Joystick> stick;
  void OnFrame() override;
};

}  // namespace scenes
