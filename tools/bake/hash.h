#pragma once
// 64-bit FNV-1a: the bake's content hashes and the stable asset ids. The values are part of the
// baked catalogue, so the function never changes.

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;

constexpr std::uint64_t Hash(std::string_view bytes, std::uint64_t h = kHashStart) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string HexHash(std::uint64_t h);  // 16 lower-case hex digits

}  // namespace bake
