#pragma once
// GlyphAtlas: rendered glyphs packed into one texture (white, alpha = coverage), plus a block
// of pure white for plain-colour shapes, so text and shapes share a texture and a draw.
//
// Glyphs are packed on shelves. When the texture is full it doubles in height (rows are kept,
// so places already handed out stay valid; their uvs are taken from the current size, see
// Uv). At kMaxHeight it is cleared instead and Generation() goes up: whoever keeps places
// across frames must check it. Each change bumps the texture's version, so the renderer
// uploads it again. Main thread only.
//
// Pictures (icons, in colour) can be packed beside the glyphs too, so that they draw in the
// same batch as text and shapes; like glyphs, they are best packed at their size on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/texture.h"

namespace engine {

class Font;

struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // in atlas pixels, y from the top
  int left = 0, top = 0;                    // bearing at the size it was drawn
};

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;

  explicit GlyphAtlas(int height = 256);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  glm::vec2 WhiteUv() const;
  // The glyph's place, drawn and packed the first time it is asked for.
  const AtlasGlyph& Get(const Font& font, std::uint32_t glyph, int pixelSize, int outlinePixels, bool bold);
  // The place of the picture known as `key`; `draw` gives its pixels (straight alpha, rows from
  // the top) the first time the key is asked for. The place goes when the atlas is cleared, as
  // glyphs' places do, so ask again each frame. An empty picture, or one wider than the atlas,
  // gets an empty place (width 0).
  const AtlasGlyph& GetPicture(std::string_view key, const std::function<Image()>& draw);
  // min u, min v, max u, max v of a place, for the atlas as it is now.
  glm::vec4 Uv(const AtlasGlyph& g) const;
  std::uint32_t Generation() const { return generation_; }
  std::size_t GlyphCount() const { return places_.size(); }

 private:
  struct Shelf {
    int y, height, x;
  };
  void Reset();
  bool Pack(int w, int h, int& x, int& y);

  std::shared_ptr<Texture> texture_;
  std::vector<Shelf> shelves_;
  int bottom_ = 0;  // the first free row below the shelves
  std::unordered_map<std::uint64_t, AtlasGlyph> places_;
  std::unordered_map<std::string, AtlasGlyph> pictures_;
  std::uint32_t generation_ = 0;
  int startHeight_;
};

}  // namespace engine
