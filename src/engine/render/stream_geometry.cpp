/*
 * Records the vertex layout once in a vertex array, then refills its two buffers on each Upload,
 * which leaves the array bound for the draw.
 */
#include "engine/render/stream_geometry.h"

#include "engine/render/gl.h"

namespace engine {
namespace {
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

StreamGeometry::StreamGeometry(const VertexLayout& layout) {
  const auto stride = static_cast<GLsizei>(layout.stride);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this binding, so Upload reaches the index buffer by binding the
  // array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, layout.positionSize, GL_FLOAT, GL_FALSE, stride, Offset(layout.position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(layout.uv));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps bytes 0 to 255 onto 0.0 to 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(layout.color));
  glBindVertexArray(0);
}

StreamGeometry::~StreamGeometry() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

void StreamGeometry::Upload(const void* vertices, std::size_t vertexBytes, const std::uint32_t* indices,
                            std::size_t indexCount) {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Replacing the whole store, rather than writing into it, lets the driver keep the old contents
  // for draws still in flight.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount * sizeof(std::uint32_t)), indices, GL_STREAM_DRAW);
}

}  // namespace engine
