#pragma once
// BlobShadow: a soft dark disc on the floor under its object, fading and widening as the object
// rises. The floor is the plane y = `floorHeight`. With no texture a soft round one is used.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class BlobShadow : public Component {
 public:
  float radius = 0.35f;
  float opacity = 0.35f;
  float floorHeight = 0;
  float fadeHeight = 2;  // gone at this height above the floor
  glm::vec3 color{0.45f, 0.3f, 0.5f};
  std::shared_ptr<Texture> texture;
};

}  // namespace engine
