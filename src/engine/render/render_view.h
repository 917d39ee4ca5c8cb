#pragma once
// What every pass of one camera's drawing shares. Renderer-internal.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_stats.h"

namespace engine {

struct RenderView {
  const Camera* camera = nullptr;
  glm::mat4 view{1}, projection{1}, viewProjection{1};
  glm::vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  glm::ivec2 viewportSize{1, 1};
  Frustum frustum{glm::mat4(1)};
  // The light of the frame.
  glm::vec3 lightDirection{0, -1, 0};
  glm::vec3 lightColor{1};
  const LightingSettings* lighting = nullptr;

  // Distance along the view direction, for sorting.
  float Depth(const glm::vec3& p) const { return glm::dot(p - eye, forward); }
  bool Sees(int layer) const { return (camera->cullingMask >> (layer & 31)) & 1u; }
};

}  // namespace engine
