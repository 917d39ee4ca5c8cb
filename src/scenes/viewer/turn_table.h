#pragma once
// Turns a viewer character smoothly about its vertical axis to a heading, so that its back can be
// judged and whatever swings on it (skirts, long hair) is seen to swing and settle.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace scenes {

class TurnTable : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 300;
  float heading = 0;  // degrees about +y, where the character is turning to

  void TurnBy(float degrees) { heading += degrees; }

  void OnFrame() override {
    if (!started_) {
      const glm::vec3 forward = Owner().GetTransform().Forward();
      at_ = heading = glm::degrees(std::atan2(forward.x, forward.z));
      started_ = true;
    }
    const float left = heading - at_;
    if (std::abs(left) < 1e-3f) return;
    const float step = kDegreesPerSecond * engine::Time().Delta();
    at_ = std::abs(left) <= step ? heading : at_ + std::copysign(step, left);
    Owner().GetTransform().SetRotation(glm::angleAxis(glm::radians(at_), glm::vec3(0, 1, 0)));
  }

 private:
  bool started_ = false;
  float at_ = 0;
};

}  // namespace scenes
