#pragma once
// LineRenderer: a polyline of `points` drawn as a flat band `width` world units wide that turns to
// face the camera. Points are in the object's space (or world space with `worldSpace`).

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  std::vector<glm::vec3> points;
  float width = 0.02f;
  glm::vec4 color{1, 1, 1, 1};
  bool loop = false;
  bool worldSpace = false;
};

}  // namespace engine
