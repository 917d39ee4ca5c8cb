#pragma once
// Outline: draws a band of `color` around a set of renderers, `width` pixels wide on screen, by
// extruding their back faces along the normals. The set is `renderers`, or, when that is empty,
// every MeshRenderer on this object and below it (castsOutline ones).

#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;

class Outline : public Component {
 public:
  glm::vec4 color{1, 1, 1, 1};
  float width = 4;
  std::vector<Ref<MeshRenderer>> renderers;
};

}  // namespace engine
