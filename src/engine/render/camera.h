#pragma once
// Camera: draws the scene from its object's placement, looking along its forward (+z). Cameras
// draw in ascending `depth`; each targets the window or an offscreen RenderTarget. The field of
// view is vertical, in degrees.

#include <array>
#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTarget;

enum class ClearMode { ColorAndDepth, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 40;
  float nearPlane = 0.1f;
  float farPlane = 100;
  glm::vec4 clearColor{1.0f, 0.9f, 0.95f, 1};
  ClearMode clear = ClearMode::ColorAndDepth;
  int depth = 0;
  glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the target
  std::uint32_t cullingMask = ~0u;  // bit n draws objects of layer n
  std::shared_ptr<RenderTarget> target;  // nullptr: the window

  glm::mat4 View() const;
  glm::mat4 Projection(float aspect) const;
};

// Six planes (inside when dot(plane.xyz, p) + plane.w >= 0) of a view-projection.
struct Frustum {
  std::array<glm::vec4, 6> planes;
  explicit Frustum(const glm::mat4& viewProjection);
  bool Intersects(const Bounds& worldBounds) const;
};

// The axis-aligned bounds of `local` placed by `matrix`.
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);

}  // namespace engine
