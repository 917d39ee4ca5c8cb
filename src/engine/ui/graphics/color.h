#pragma once
// Colours as the UI takes them: 0..1 floats, straight alpha, written as hex in code and markup.

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// 0xRRGGBB.
constexpr glm::vec4 Rgb(std::uint32_t hex, float alpha = 1) {
  return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

// "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' is optional); empty when malformed.
std::optional<glm::vec4> ParseHexColor(std::string_view text);

}  // namespace engine
