/*
 * Appends vertices and indices to the draw list, transforming positions and fading colours as they
 * arrive. Begin sets the state for one graphic, vertices return their index in the whole list, and
 * Triangle uses those indices and decides on batches. Texture and clip are read when a triangle is
 * added, not when its vertices are.
 */
#include "engine/ui/graphics/ui_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::u8vec4 PackColor(glm::vec4 c) {
  // Clamping comes first so the cast stays in range; adding 0.5 rounds to nearest, so 0.5 becomes
  // 128.
  auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void UiMesh::Begin(const glm::mat4& toCanvas, glm::vec4 clip, float alpha) {
  toCanvas_ = toCanvas;
  clip_ = clip;
  alpha_ = alpha;
  // Clears the last graphic's texture, so SetTexture has to come after Begin.
  texture_ = nullptr;
}

glm::u8vec4 UiMesh::Pack(glm::vec4 color) const {
  color.a *= alpha_;
  return PackColor(color);
}

std::uint32_t UiMesh::PackedVertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 packed) {
  // toCanvas_ * (x, y, 0, 1), of which only x and y are kept.
  const glm::vec2 p = glm::vec2(toCanvas_[0]) * position.x + glm::vec2(toCanvas_[1]) * position.y + glm::vec2(toCanvas_[3]);
  list_.vertices.push_back({p, uv, packed});
  return static_cast<std::uint32_t>(list_.vertices.size() - 1);
}

void UiMesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  auto& batches = list_.batches;
  if (batches.empty() || batches.back().texture != texture_ || batches.back().clip != clip_) {
    UiBatch batch;
    batch.texture = texture_;
    batch.clip = clip_;
    // A batch is a contiguous run of indices, so it starts where the list now ends.
    batch.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    batches.push_back(batch);
  }
  list_.indices.insert(list_.indices.end(), {a, b, c});
  batches.back().indexCount += 3;
}

void UiMesh::Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color) {
  const glm::vec2 p[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  // The bottom corners take the larger v.
  const glm::vec2 t[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
  Quad(p, t, color);
}

void UiMesh::Quad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], glm::vec4 color) {
  const glm::u8vec4 packed = Pack(color);
  const std::uint32_t a = PackedVertex(p[0], uv[0], packed), b = PackedVertex(p[1], uv[1], packed);
  const std::uint32_t c = PackedVertex(p[2], uv[2], packed), d = PackedVertex(p[3], uv[3], packed);
  Triangle(a, b, c);
  Triangle(a, c, d);
}

}  // namespace engine
