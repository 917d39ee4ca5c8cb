#pragma once
// CheckPos: gathers every object under it (inactive ones too), in hierarchy order, whose name is
// exactly `_name`.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

class CheckPos : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _checkPoses;
  std::string _name = "CheckPos";

  const std::vector<engine::Ref<engine::SceneObject>>& CheckPoses() const { return _checkPoses; }
  void GetCheckPos();
};
