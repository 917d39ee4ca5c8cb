// Pictures packed in the glyph atlas beside the glyphs.
#include <gtest/gtest.h>

#include "engine/ui/text/glyph_atlas.h"

using namespace engine;

namespace {

// Appends four bytes for each pixel, so the data holds w * h * 4; every pixel has the same colour.
Image Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

}  // namespace

TEST(UiAtlasPicture, PacksOnceKeepsColoursAndGoesWithAClear) {
  GlyphAtlas atlas;
  int draws = 0;
  // Wraps an image in a function that counts its runs, so the count shows when the atlas really
  // asked for the pixels. Each function keeps its own copy of the image.
  auto draw = [&](Image image) {
    return [&draws, image] {
      ++draws;
      return image;
    };
  };
  const AtlasGlyph a = atlas.GetPicture("a", draw(Filled(3, 2, 255, 0, 0, 200)));
  // Same name but another colour: the name alone decides, and the red pixels stay, as checked
  // below.
  const AtlasGlyph again = atlas.GetPicture("a", draw(Filled(3, 2, 0, 255, 0, 255)));
  EXPECT_EQ(draws, 1) << "the second ask finds the place";
  EXPECT_EQ(again.x, a.x);
  EXPECT_EQ(again.y, a.y);
  ASSERT_EQ(a.width, 3);
  const AtlasGlyph b = atlas.GetPicture("b", draw(Filled(2, 2, 0, 0, 255, 255)));
  EXPECT_TRUE(b.x >= a.x + a.width || b.y >= a.y + a.height) << "places do not overlap";
  const Image& pixels = atlas.GetTexture()->Pixels();
  auto at = [&](int x, int y) {
    // Pixels lie row by row, four bytes each.
    const std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + x) * 4;
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(a.x + 2, a.y + 1), (std::vector<int>{255, 0, 0, 200})) << "colour and alpha as given";
  EXPECT_EQ(at(b.x, b.y), (std::vector<int>{0, 0, 255, 255}));
  // A picture with no pixels, or one wider than the atlas, comes back with width 0.
  EXPECT_EQ(atlas.GetPicture("empty", draw(Image{})).width, 0);
  EXPECT_EQ(atlas.GetPicture("wide", draw(Filled(GlyphAtlas::kWidth + 1, 1, 1, 1, 1, 1))).width, 0);

  // Filled to its largest, the atlas starts again: every place goes, pictures included.
  const std::uint32_t generation = atlas.Generation();
  // The limit of 8 ends the loop even if the atlas never clears, and the assert then fails.
  for (int i = 0; atlas.Generation() == generation && i < 8; ++i)
    atlas.GetPicture("big" + std::to_string(i), draw(Filled(1000, 1000, 9, 9, 9, 9)));
  ASSERT_GT(atlas.Generation(), generation);
  draws = 0;
  atlas.GetPicture("a", draw(Filled(3, 2, 255, 0, 0, 200)));
  EXPECT_EQ(draws, 1) << "packed again after the clear";
}
