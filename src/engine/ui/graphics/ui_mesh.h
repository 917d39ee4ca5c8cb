#pragma once
// UiMesh: writes graphics into a canvas's draw list. Each graphic gives its shape in its own
// rect space; the mesh moves it into canvas units, multiplies in the subtree's alpha, and puts
// the triangles in the current batch, or opens a new batch when the texture or clip differ.
// So consecutive graphics with the same texture and clip share one draw.

#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/ui/draw_list.h"

namespace engine {

class UiMesh {
 public:
  explicit UiMesh(UiDrawList& list) : list_(list) {}

  // Per graphic: its space to canvas units, its clip (width 0: none) and the fade of its groups.
  void Begin(const glm::mat4& toCanvas, glm::vec4 clip, float alpha);
  // The texture of the triangles that follow (nullptr: plain colour).
  void SetTexture(const Texture* texture) { texture_ = texture; }

  std::uint32_t Vertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color) { return PackedVertex(position, uv, Pack(color)); }
  // A colour of the current graphic, faded and packed once for many vertices.
  glm::u8vec4 Pack(glm::vec4 color) const;
  std::uint32_t PackedVertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 packed);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // An axis-aligned quad in the graphic's space; uv is min u, min v, max u, max v (v down).
  void Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color);
  // Any four corners, counter-clockwise from the bottom left.
  void Quad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], glm::vec4 color);

  const UiDrawList& List() const { return list_; }

 private:
  UiDrawList& list_;
  glm::mat4 toCanvas_{1};
  glm::vec4 clip_{0};
  float alpha_ = 1;
  const Texture* texture_ = nullptr;
};

// Packs a 0..1 colour into the vertex format.
glm::u8vec4 PackColor(glm::vec4 color);

}  // namespace engine
