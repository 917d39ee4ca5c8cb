/*
 * Reads glTF accessors into flat arrays. Locate checks an accessor against its view and buffer and
 * throws on anything it cannot read, so Component can fetch by index without bounds checks of its
 * own. ReadFloats and ReadIntegers differ in whether whole numbers are scaled.
 */
#include "engine/render/gltf_accessors.h"

#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace engine::gltf {
namespace {

// Points into the model's buffer without owning it, so it must not outlive the model.
struct View {
  const std::uint8_t* data;
  std::size_t stride, count;
  int componentType, components;
  bool normalized;
};

View Locate(const tinygltf::Model& model, int index, int wanted) {
  if (index < 0 || std::size_t(index) >= model.accessors.size())
    throw std::runtime_error(fmt::format("accessor {} does not exist", index));
  const auto& a = model.accessors[std::size_t(index)];
  if (a.sparse.isSparse) throw std::runtime_error(fmt::format("accessor {} is sparse, which is not read", index));
  const int components = tinygltf::GetNumComponentsInType(std::uint32_t(a.type));
  // More components than wanted are fine: the readers take the first ones and the stride skips the
  // rest.
  if (components < wanted) throw std::runtime_error(fmt::format("accessor {} has {} components, {} needed", index, components, wanted));
  const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
  if (size <= 0 || a.bufferView < 0 || std::size_t(a.bufferView) >= model.bufferViews.size())
    throw std::runtime_error(fmt::format("accessor {} has no data", index));
  const auto& view = model.bufferViews[std::size_t(a.bufferView)];
  if (view.buffer < 0 || std::size_t(view.buffer) >= model.buffers.size())
    throw std::runtime_error(fmt::format("accessor {} names a missing buffer", index));
  const auto& buffer = model.buffers[std::size_t(view.buffer)].data;
  const std::size_t element = std::size_t(size) * components;
  // A stride of 0 means tightly packed elements.
  const std::size_t stride = view.byteStride ? view.byteStride : element;
  const std::size_t start = view.byteOffset + a.byteOffset;
  // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at stride
  // 16 take 44 bytes, not 48. A count of 0 is handled apart because count - 1 would wrap around.
  const std::size_t end = a.count ? start + stride * (a.count - 1) + element : start;
  if (end > buffer.size() || end > view.byteOffset + view.byteLength)
    throw std::runtime_error(fmt::format("accessor {} runs past its buffer", index));
  return {buffer.data() + start, stride, a.count, a.componentType, components, a.normalized};
}

double Component(const View& v, std::size_t i, int c, bool normalise) {
  const std::uint8_t* p = v.data + i * v.stride;
  // The argument only supplies the type. The bytes are copied because they may not be aligned for
  // it.
  auto read = [&](auto t) {
    decltype(t) value;
    std::memcpy(&value, p + c * sizeof(value), sizeof(value));
    return value;
  };
  switch (v.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalise ? read(std::uint8_t{}) / 255.0 : read(std::uint8_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return normalise ? read(std::uint16_t{}) / 65535.0 : read(std::uint16_t{});
    // Never scaled, even when asked; a double holds every 32-bit value exactly.
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read(std::uint32_t{});
    // The signed range has one extra negative value: -128 / 127 is just below -1 and is clamped.
    case TINYGLTF_COMPONENT_TYPE_BYTE: return normalise ? std::max(read(std::int8_t{}) / 127.0, -1.0) : read(std::int8_t{});
    case TINYGLTF_COMPONENT_TYPE_SHORT: return normalise ? std::max(read(std::int16_t{}) / 32767.0, -1.0) : read(std::int16_t{});
    default: throw std::runtime_error(fmt::format("component type {} is not read", v.componentType));
  }
}

}  // namespace

// Asking for one component lets an accessor of any width pass.
std::size_t Count(const tinygltf::Model& model, int accessor) { return Locate(model, accessor, 1).count; }

std::vector<float> ReadFloats(const tinygltf::Model& model, int accessor, int components) {
  const View v = Locate(model, accessor, components);
  std::vector<float> out(v.count * std::size_t(components));
  // Whole numbers are scaled even if the accessor is not marked normalized: an unsigned byte of 51
  // becomes 0.2.
  for (std::size_t i = 0; i < v.count; ++i)
    for (int c = 0; c < components; ++c)
      out[i * components + c] = float(Component(v, i, c, v.normalized || v.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT));
  return out;
}

std::vector<std::uint32_t> ReadIntegers(const tinygltf::Model& model, int accessor, int components) {
  const View v = Locate(model, accessor, components);
  if (v.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) throw std::runtime_error(fmt::format("accessor {} holds floats where whole numbers belong", accessor));
  std::vector<std::uint32_t> out(v.count * std::size_t(components));
  // Values are taken unscaled, whatever the accessor's normalized flag says, so an index of 255
  // stays 255.
  for (std::size_t i = 0; i < v.count; ++i)
    for (int c = 0; c < components; ++c) out[i * components + c] = std::uint32_t(Component(v, i, c, false));
  return out;
}

}  // namespace engine::gltf
