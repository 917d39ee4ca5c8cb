/*
 * Draws the words into one RGBA image, centred one to a 128-pixel row, below a first row that
 * holds a small white block, and records where each landed in texture coordinates. Each word is
 * laid down twice from the same starting pen, as a plum outline and then as a white fill. Eight
 * words make an image 1024 by 1152.
 */
#include "scenes/salon/room_atlas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/text/font.h"

namespace scenes {
namespace {

constexpr int kWidth = 1024;
constexpr int kRow = 128;         // one word a row; row 0 holds the white patch
constexpr int kWhitePatch = 16;
constexpr int kLetterPixels = 88;
constexpr int kOutlinePixels = 9;
constexpr std::uint8_t kPlum[3] = {0x5b, 0x2a, 0x72};

// Lays `coverage` over the image at (x, y) top left, in `rgb`, keeping the higher alpha.
void Stamp(engine::Image& image, const engine::GlyphBitmap& glyph, int x, int y, const std::uint8_t* rgb, bool over) {
  for (int row = 0; row < glyph.height; ++row)
    for (int col = 0; col < glyph.width; ++col) {
      const int px = x + col, py = y + row;
      if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
      const std::uint8_t a = glyph.coverage[std::size_t(row) * glyph.width + col];
      if (!a) continue;
      std::uint8_t* p = image.Pixel(px, py);
      // The outline pass replaces the colour outright, so its soft edges stay pure plum and take
      // no black from the empty image. The fill pass blends: coverage 128 over plum's red, 91,
      // gives 173.
      const float t = over ? a / 255.f : 1.f;
      for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::lround(p[c] * (1 - t) + rgb[c] * t));
      if (!over) for (int c = 0; c < 3; ++c) p[c] = rgb[c];
      p[3] = std::max(p[3], a);
    }
}

}  // namespace

RoomAtlas MakeRoomAtlas(std::span<const char* const> words) {
  const auto font = engine::Font::Default();
  engine::Image image{kWidth, kRow * int(words.size() + 1), {}};
  image.rgba.assign(std::size_t(image.width) * image.height * 4, 0);
  for (int y = 0; y < kWhitePatch; ++y)
    for (int x = 0; x < kWhitePatch; ++x) std::fill_n(image.Pixel(x, y), 4, std::uint8_t(255));

  RoomAtlas atlas;
  const auto uv = [&](float x, float y) { return glm::vec2(x / float(image.width), y / float(image.height)); };
  // The 4-pixel inset keeps linear filtering away from the transparent pixels beside the block.
  atlas.white = {uv(4, 4), uv(kWhitePatch - 4, kWhitePatch - 4)};
  const auto& metrics = font->Metrics();
  static constexpr std::uint8_t kWhite[3] = {255, 255, 255};
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::string_view word = words[w];
    float width = 0;
    for (char ch : word) width += font->Advance(font->GlyphIndex(char32_t(ch))) * kLetterPixels;
    const float top = float(kRow) * float(w + 1);
    // Leaves equal space above and below, with descent counted as positive: ascent 0.9 and descent
    // 0.3 put the baseline 90.4 into the row and the letters from 11.2 to 116.8.
    const float baseline = top + (kRow + (metrics.ascent - metrics.descent) * kLetterPixels) * 0.5f;
    float pen = std::floor((kWidth - width) * 0.5f);
    const float left = pen;
    // All outlines go down before any fill, or a letter's outline could cover the edge of the
    // white letter before it.
    for (char ch : word) {
      const std::uint32_t g = font->GlyphIndex(char32_t(ch));
      const auto outline = font->Render(g, kLetterPixels, kOutlinePixels, true);
      Stamp(image, outline, int(pen) + outline.left, int(baseline) - outline.top, kPlum, false);
      pen += font->Advance(g) * kLetterPixels;
    }
    pen = left;
    for (char ch : word) {
      const std::uint32_t g = font->GlyphIndex(char32_t(ch));
      const auto fill = font->Render(g, kLetterPixels, 0, true);
      Stamp(image, fill, int(pen) + fill.left, int(baseline) - fill.top, kWhite, true);
      pen += font->Advance(g) * kLetterPixels;
    }
    // Takes in the 9-pixel outline and 2 spare: a word 600 wide gives 622 by 124, an aspect of
    // about 5.02.
    const float x0 = left - kOutlinePixels - 2, x1 = left + width + kOutlinePixels + 2;
    atlas.words.push_back({uv(x0, top + 2), uv(x1, top + kRow - 2)});
    atlas.aspect.push_back((x1 - x0) / float(kRow - 4));
  }
  atlas.texture = std::make_shared<engine::Texture>(std::move(image), "SalonAtlas", engine::Texture::Filter::Linear, true);
  return atlas;
}

}  // namespace scenes
