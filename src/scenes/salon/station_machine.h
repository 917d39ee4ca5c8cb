#pragma once
// The body machine's moving parts, rigged on its instantiated model: the door hung on its hinge
// (open at the start, so that the first visitor can walk in), the scanner ring with the markers of
// its travel, the three lamps (idle lit) and the sparkle that runs while the door is shut. Throws
// std::runtime_error when the model lacks one of its parts. Main thread.

#include "engine/scene/scene_object.h"

class OperatingRoom;

namespace scenes {

// `furniture`: the model's instance (BodyMachine.model). The OperatingRoom goes on it.
OperatingRoom& RigBodyMachine(engine::SceneObject& furniture);

}  // namespace scenes
