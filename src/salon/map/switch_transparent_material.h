#pragma once
// SwitchTransparentMaterial: lets a wall turn see-through while it stands between the camera and
// the player (the player's camera ray switches it).

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

class SwitchTransparentMaterial : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> mesh;
  std::vector<std::shared_ptr<engine::Material>> originalMaterial, transparentMaterial;

  void SetOriginalMaterial();
  void SetTransparentMaterial();
};
