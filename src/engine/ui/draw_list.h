#pragma once
// What the UI hands the renderer each frame: one draw list per canvas, in drawing order.
// The UI builds them without a graphics context; the renderer draws them after the 3D scene.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/texture.h"

namespace engine {

struct UiVertex {
  glm::vec2 position;  // canvas units (screen canvases: reference pixels, y up, origin bottom left)
  glm::vec2 uv;
  glm::u8vec4 color;   // straight alpha
};

struct UiBatch {
  const Texture* texture = nullptr;  // nullptr: plain colour
  glm::vec4 clip{0, 0, 0, 0};        // x, y, width, height in canvas units; width 0: no clip
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct UiDrawList {
  // Canvas units to clip space for a screen canvas; to world space for a world canvas.
  glm::mat4 transform{1};
  bool worldSpace = false;
  int sortOrder = 0;
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
  std::vector<UiBatch> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace engine
