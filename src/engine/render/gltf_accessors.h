#pragma once
// Reading glTF accessors into plain arrays, whatever their component type, stride or
// normalisation. Throws std::runtime_error for an accessor that points outside its buffer or has
// a type that the attribute cannot take. Internal to the glTF loader.

#include <cstdint>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::gltf {

// Every element's first `components` values as floats (normalised integers scaled to 0..1).
std::vector<float> ReadFloats(const tinygltf::Model& model, int accessor, int components);
// Whole numbers (indices, joints): every element's first `components` values.
std::vector<std::uint32_t> ReadIntegers(const tinygltf::Model& model, int accessor, int components);
std::size_t Count(const tinygltf::Model& model, int accessor);

}  // namespace engine::gltf
