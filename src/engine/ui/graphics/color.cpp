/*
 * Parses hex colour text into 0..1 floats, rejecting a wrong length or a non-hex character.
 */
#include "engine/ui/graphics/color.h"

namespace engine {

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t digits[8] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') digits[i] = c - '0';
    else if (c >= 'a' && c <= 'f') digits[i] = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digits[i] = c - 'A' + 10;
    else return std::nullopt;
  }
  // One digit stands for two equal ones, as d * 17 = d * 16 + d: 8 becomes 136, or 0x88.
  if (text.size() == 3) return glm::vec4(digits[0] * 17 / 255.f, digits[1] * 17 / 255.f, digits[2] * 17 / 255.f, 1);
  // Joins two digits: "80" gives 8 * 16 + 0 = 128, about 0.5.
  auto byte = [&](int i) { return (digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.f; };
  return glm::vec4(byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.f);
}

}  // namespace engine
