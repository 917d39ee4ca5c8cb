/*
 * Packs glyph bitmaps and pictures into one growing texture and remembers where each went. A
 * request first looks up its key; on a miss the pixels are produced, Pack finds room, and the
 * pixels are copied into the texture's image. Pack may enlarge that image, and a full atlas is
 * wiped by Reset, which voids earlier places and raises the generation. Failed or empty results
 * are stored as well, with width 0, so they are not produced again until a reset.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr int kGap = 1;         // empty pixels around each place, so filtering never bleeds
constexpr int kWhiteSize = 4;   // the white block at the top left

// The fields occupy separate bits: bold in bit 0, outline in 1 to 9, pixel size in 10 to 19, glyph
// from 20, font id from 48. A new rendering option needs bits of its own, or two different bitmaps
// would share a place.
std::uint64_t Key(const Font& f, std::uint32_t glyph, int px, int outline, bool bold) {
  return (static_cast<std::uint64_t>(f.Id()) << 48) ^ (static_cast<std::uint64_t>(glyph) << 20) ^
         (static_cast<std::uint64_t>(px & 0x3ff) << 10) ^ (static_cast<std::uint64_t>(outline & 0x1ff) << 1) ^
         static_cast<std::uint64_t>(bold);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int height) : startHeight_(std::max(height, 16)) { Reset(); }

void GlyphAtlas::Reset() {
  Image image;
  image.width = kWidth;
  image.height = startHeight_;
  image.rgba.assign(static_cast<std::size_t>(kWidth) * startHeight_ * 4, 0);
  for (int y = 0; y < startHeight_; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = p[1] = p[2] = 255;  // white everywhere: glyphs only write alpha
    }
  for (int y = 0; y < kWhiteSize; ++y)
    for (int x = 0; x < kWhiteSize; ++x) image.Pixel(x, y)[3] = 255;
  // After the first call the same Texture object is kept and only its pixels are replaced, so
  // pointers to it stay valid. The height drops back to the starting one.
  if (texture_) texture_->EditPixels() = std::move(image);
  else texture_ = std::make_shared<Texture>(std::move(image), "ui-atlas");
  shelves_.clear();
  // The white block forms the first shelf, with its free space starting at x = 5.
  shelves_.push_back({0, kWhiteSize, kWhiteSize + kGap});
  bottom_ = kWhiteSize + kGap;
  // References returned earlier by Get and GetPicture dangle from here on.
  places_.clear();
  pictures_.clear();
  ++generation_;
}

glm::vec2 GlyphAtlas::WhiteUv() const {
  // The middle of the block, so filtering reads only white. The value changes with the height: v
  // is 2/256 at first and 2/512 after one doubling.
  return {kWhiteSize * 0.5f / texture_->Width(), kWhiteSize * 0.5f / texture_->Height()};
}

glm::vec4 GlyphAtlas::Uv(const AtlasGlyph& g) const {
  const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
  return {g.x / w, g.y / h, (g.x + g.width) / w, (g.y + g.height) / h};
}

bool GlyphAtlas::Pack(int w, int h, int& x, int& y) {
  // The first shelf with room wins, provided the item fills at least three quarters of its height:
  // a shelf of 40 takes heights 30 to 40. This limits the space wasted above short glyphs.
  for (Shelf& s : shelves_)
    if (h <= s.height && h * 4 >= s.height * 3 && s.x + w <= kWidth) {
      x = s.x, y = s.y;
      s.x += w + kGap;
      return true;
    }
  // Checked before growing, since extra height cannot help an item that is too wide.
  if (w > kWidth) return false;
  while (bottom_ + h > texture_->Height()) {
    if (texture_->Height() * 2 > kMaxHeight) return false;
    Image& image = texture_->EditPixels();  // doubling keeps every row where it was
    const int old = image.height;
    image.height *= 2;
    // New rows start as opaque white and then lose their alpha, matching the white, transparent
    // state that Reset sets up.
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (int row = old; row < image.height; ++row)
      for (int col = 0; col < image.width; ++col) image.Pixel(col, row)[3] = 0;
  }
  shelves_.push_back({bottom_, h, w + kGap});
  x = 0, y = bottom_;
  bottom_ += h + kGap;
  return true;
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, std::uint32_t glyph, int pixelSize, int outlinePixels, bool bold) {
  const std::uint64_t key = Key(font, glyph, pixelSize, outlinePixels, bold);
  if (auto it = places_.find(key); it != places_.end()) return it->second;
  const GlyphBitmap bitmap = font.Render(glyph, pixelSize, outlinePixels, bold);
  AtlasGlyph place{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  if (bitmap.width > 0 && bitmap.height > 0) {
    if (!Pack(bitmap.width, bitmap.height, place.x, place.y)) {
      Reset();  // full: start again; this frame's earlier places are void (Generation says so)
      if (!Pack(bitmap.width, bitmap.height, place.x, place.y)) place.width = place.height = 0;
    }
    if (place.width > 0) {
      // Fetched after Pack, which may have resized or reset the image.
      Image& image = texture_->EditPixels();
      for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col)
          image.Pixel(place.x + col, place.y + row)[3] = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + col];
    }
  }
  return places_.emplace(key, place).first->second;
}

const AtlasGlyph& GlyphAtlas::GetPicture(std::string_view key, const std::function<Image()>& draw) {
  if (auto it = pictures_.find(std::string(key)); it != pictures_.end()) return it->second;
  const Image picture = draw();
  AtlasGlyph place{0, 0, picture.width, picture.height, 0, picture.height};
  // The buffer must match the stated size, because the row copies below trust width and height.
  const bool drawn = picture.width > 0 && picture.height > 0 &&
                     picture.rgba.size() == static_cast<std::size_t>(picture.width) * picture.height * 4;
  if (!drawn) {
    place.width = place.height = 0;
  } else if (!Pack(picture.width, picture.height, place.x, place.y)) {
    Reset();  // as for a glyph: full, so start again
    if (!Pack(picture.width, picture.height, place.x, place.y)) place.width = place.height = 0;
  }
  if (place.width > 0) {
    Image& image = texture_->EditPixels();
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
      std::memcpy(image.Pixel(place.x, place.y + y), picture.rgba.data() + row * y, row);
  }
  // Stored last, so that a Reset above cannot wipe the new entry.
  return pictures_.emplace(std::string(key), place).first->second;
}

}  // namespace engine
