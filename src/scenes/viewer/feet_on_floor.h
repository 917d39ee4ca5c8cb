#pragma once
// Keeps a viewer character standing on the floor while its legs are reshaped: each late frame the
// character moves up or down by how far its rig's check point (under the feet) is off the floor.

#include "character/character.h"
#include "engine/scene/scene_object.h"

namespace scenes {

class FeetOnFloor : public engine::Component {
 public:
  float floorY = 0;

  void OnLateFrame() override {
    Character* c = Owner().GetComponent<Character>();
    GenderReferences* rig = c ? c->CurrentGenderReferences() : nullptr;
    engine::SceneObject* check = rig ? rig->CheckPos() : nullptr;
    if (!check) return;
    const float off = check->GetTransform().Position().y - floorY;
    if (std::abs(off) < 1e-4f) return;
    glm::vec3 at = Owner().GetTransform().Position();
    at.y -= off;
    Owner().GetTransform().SetPosition(at);
  }
};

}  // namespace scenes
