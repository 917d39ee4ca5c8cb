#pragma once
// The pixel size a sprite is drawn at: its size file's {"width", "height"} (either alone keeps
// the drawing's proportions), else the SVG's own width and height (px, pt, pc, mm, cm, in or
// plain numbers), else its viewBox. Throws std::runtime_error with the reason alone.

#include <optional>
#include <string_view>

namespace bake {

struct PixelSize {
  int width = 0, height = 0;
};

constexpr int kMaxSpriteSide = 8192;

PixelSize SpriteSize(std::string_view svg, std::optional<std::string_view> sizeFile);

}  // namespace bake
