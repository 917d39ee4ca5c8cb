#pragma once
// The on-screen stick as the player sees it: a see-through ring with a white rim and a white
// knob ringed in pink. It is only the picture: whatever reads the finger moves `knob` (its
// anchoredPosition, from the ring's centre; at most maxTravel away keeps it on the ring). The
// glass of the ring catches touches (for the control put on `object`); the knob and the rim do
// not. `boundary` is an empty marker on the rim, maxTravel from the centre.

#include <string>

#include "engine/scene/scene_object.h"

namespace scenes::kit {

struct StickParts {
  engine::SceneObject& object;  // the ring
  engine::SceneObject& knob;
  engine::SceneObject& boundary;
  float maxTravel = 0;
};
StickParts Stick(engine::SceneObject& parent, std::string name, float diameter = 310);

}  // namespace scenes::kit
