/*
 * Parse splits the bytes into the JSON and the binary chunk, and Read follows an accessor through
 * its buffer view into that chunk to give one flat list of floats. The name lookups and Parents
 * work on the JSON alone. A wrong length or bound is recorded as a test failure and reading goes
 * on where it can, while a missing key or an index out of range throws from `at`.
 */
#pragma once
// A reader of .glb files for tests, written from the format alone: the JSON chunk, the binary
// chunk, and accessors read as floats with every bound checked (a check failing is a test
// failure that names the accessor).

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

struct Glb {
  nlohmann::json json;
  // Empty when the file has no binary chunk. View offsets count from its first byte, not from the
  // file's.
  std::string bin;

  // Uses EXPECT_ throughout, as ASSERT_ cannot be used in a function that returns a value.
  static Glb Parse(const std::string& bytes) {
    Glb g;
    // Builds a little-endian word byte by byte, whatever the machine's own order. The unsigned
    // cast keeps bytes above 127 from spreading their sign over the higher bits.
    auto word = [&](std::size_t at) {
      std::uint32_t v = 0;
      for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(bytes.at(at + std::size_t(i)))) << (8 * i);
      return v;
    };
    EXPECT_EQ(bytes.substr(0, 4), "glTF");
    EXPECT_EQ(word(4), 2u);
    EXPECT_EQ(word(8), bytes.size()) << "the header's length";
    const std::uint32_t jsonLength = word(12);
    EXPECT_EQ(word(16), 0x4E4F534Au);
    EXPECT_EQ(jsonLength % 4, 0u);
    // The JSON starts at 20: 12 bytes of file header, then 8 of the chunk's length and type.
    g.json = nlohmann::json::parse(bytes.substr(20, jsonLength));
    const std::size_t binAt = 20 + jsonLength;
    if (binAt < bytes.size()) {
      const std::uint32_t binLength = word(binAt);
      EXPECT_EQ(word(binAt + 4), 0x004E4942u);
      EXPECT_EQ(binAt + 8 + binLength, bytes.size());
      g.bin = bytes.substr(binAt + 8, binLength);
    }
    return g;
  }

  static int Components(const std::string& type) {
    if (type == "SCALAR") return 1;
    if (type == "VEC2") return 2;
    if (type == "VEC3") return 3;
    if (type == "VEC4") return 4;
    if (type == "MAT4") return 16;
    ADD_FAILURE() << "accessor type " << type;
    return 1;
  }
  // In glTF 5126 is float, 5125 a 32-bit and 5123 a 16-bit unsigned integer; other codes count as
  // one byte.
  static int ComponentBytes(int type) { return type == 5126 || type == 5125 ? 4 : type == 5123 ? 2 : 1; }

  // Every value of accessor `index`, as floats (normalised integers scaled to 0..1).
  std::vector<float> Read(int index) const {
    const auto& a = json.at("accessors").at(std::size_t(index));
    const auto& view = json.at("bufferViews").at(a.at("bufferView").get<std::size_t>());
    const std::size_t offset = view.value("byteOffset", 0u) + a.value("byteOffset", 0u);
    const int components = Components(a.at("type")), type = a.at("componentType");
    const std::size_t count = a.at("count"), size = std::size_t(ComponentBytes(type) * components);
    // Without a stride the elements are packed: a VEC3 of floats advances by 12 bytes.
    const std::size_t stride = view.value("byteStride", size);
    EXPECT_LE(view.value("byteOffset", 0u) + view.at("byteLength").get<std::size_t>(), bin.size()) << "view of accessor " << index;
    // The last element needs its size, not a whole stride: 3 elements of 12 bytes at stride 16
    // take 2 * 16 + 12 = 44 bytes. An empty accessor takes none, which also keeps `count - 1` from
    // wrapping.
    EXPECT_LE(offset - view.value("byteOffset", 0u) + (count ? (count - 1) * stride + size : 0), view.at("byteLength").get<std::size_t>())
        << "accessor " << index << " runs past its view";
    EXPECT_EQ(offset % std::size_t(ComponentBytes(type)), 0u) << "accessor " << index << " is not aligned";
    std::vector<float> out;
    // The checks above do not stop the function, so this keeps the copies below inside `bin`; the
    // caller gets an empty list.
    if (offset + (count ? (count - 1) * stride + size : 0) > bin.size()) return out;
    const bool normalized = a.value("normalized", false);
    for (std::size_t e = 0; e < count; ++e)
      for (int c = 0; c < components; ++c) {
        const char* p = bin.data() + offset + e * stride + std::size_t(c * ComponentBytes(type));
        float v = 0;
        if (type == 5126) std::memcpy(&v, p, 4);
        else if (type == 5125) { std::uint32_t u; std::memcpy(&u, p, 4); v = float(u); }
        else if (type == 5123) { std::uint16_t u; std::memcpy(&u, p, 2); v = normalized ? u / 65535.0f : float(u); }
        else { const auto u = static_cast<unsigned char>(*p); v = normalized ? u / 255.0f : float(u); }
        out.push_back(v);
      }
    return out;
  }

  // Gives the first match or -1, so a test can also check that a bone is absent.
  int NodeNamed(const std::string& name) const {
    const auto& nodes = json.at("nodes");
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].value("name", "") == name) return int(i);
    return -1;
  }
  int MeshNamed(const std::string& name) const {
    const auto& meshes = json.at("meshes");
    for (std::size_t i = 0; i < meshes.size(); ++i)
      if (meshes[i].value("name", "") == name) return int(i);
    return -1;
  }
  // The parent of every node (-1 for roots).
  std::vector<int> Parents() const {
    // If two nodes claim one child the later wins silently; CheckStructure does its own count to
    // catch that.
    std::vector<int> parent(json.at("nodes").size(), -1);
    for (std::size_t i = 0; i < parent.size(); ++i)
      for (int c : json["nodes"][i].value("children", std::vector<int>{})) parent.at(std::size_t(c)) = int(i);
    return parent;
  }
};
