#pragma once
// StreamGeometry: one vertex array with a vertex and an index buffer whose contents are replaced
// before each draw (GL_STREAM_DRAW), for geometry the CPU builds anew every frame (sprites, UI).
//
// Vertices carry a position of 2 or 3 floats, a uv of 2 floats and a colour of 4 normalised
// bytes, at attributes 0, 1 and 2 (VertexLayoutOf<V> reads them off V's `position`, `uv` and
// `color`); indices are 32-bit. The GL context must be current from construction to destruction.
// Renderer-internal.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct VertexLayout {
  int positionSize = 3;  // floats
  std::size_t stride = 0, position = 0, uv = 0, color = 0;
};

template <class V>
VertexLayout VertexLayoutOf() {
  static_assert(sizeof(V::position) % sizeof(float) == 0 && sizeof(V::color) == 4);
  return {static_cast<int>(sizeof(V::position) / sizeof(float)), sizeof(V), offsetof(V, position), offsetof(V, uv),
          offsetof(V, color)};
}

class StreamGeometry {
 public:
  explicit StreamGeometry(const VertexLayout& layout);
  ~StreamGeometry();
  StreamGeometry(const StreamGeometry&) = delete;
  StreamGeometry& operator=(const StreamGeometry&) = delete;

  // Binds the vertex array (left bound, for the draw calls that follow) and replaces both buffers.
  void Upload(const void* vertices, std::size_t vertexBytes, const std::uint32_t* indices, std::size_t indexCount);
  template <class V>
  void Upload(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices) {
    Upload(vertices.data(), vertices.size() * sizeof(V), indices.data(), indices.size());
  }

 private:
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

}  // namespace engine
