#pragma once
// Sitdown: switches a character between its standing colliders and a sit-down collider. Entering
// the trigger of a hair salon or a make-up station seats it; StandUp stands it again.

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

class Sitdown : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Component>> _standCollider;
  engine::Ref<engine::Component> _sitDownCollider;

  const std::vector<engine::Ref<engine::Component>>& StandColldier() const { return _standCollider; }
  void StandUp();
  void OffStandUp();
  void OnStandUp();
  // The physics reports a trigger entered: a station tagged "CustomizeItem" that seats (a hair
  // salon or a make-up station) switches the colliders; `seats` says which it is.
  void OnTriggerEnter(const engine::SceneObject& other, bool seats);

 private:
  void SetStanding(bool on);
};
