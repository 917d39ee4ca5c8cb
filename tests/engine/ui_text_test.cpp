// Text: measuring, wrapping, alignment, fitting, outlines, markup and links.
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Adds up the font's own per-glyph advances, scaled by size, so expected widths follow the default
// font and no fixed number is baked in.
float Width(const Font& f, std::u32string_view s, float size) {
  float w = 0;
  for (char32_t c : s) w += f.Advance(f.GlyphIndex(c)) * size;
  return w;
}

// A quad is two triangles, so six indices.
int Quads(const UiDrawList& l) { return static_cast<int>(l.indices.size() / 6); }

}  // namespace

TEST(UiTextLayout, MeasuresWrapsAndAligns) {
  const auto font = Font::Default();
  const float size = 40;
  const float oneTwo = Width(*font, U"one two", size), all = Width(*font, U"one two three", size);
  ASSERT_GT(oneTwo, 0);
  const RichText text = ParseRichText("one two three");
  // Unwrapped: one line as wide as its advances.
  TextLayout wide = LayoutText(text, *font, {{0, 0}, {2000, 100}}, {size, 1, false, {0, 1}});
  ASSERT_EQ(wide.lines.size(), 1u);
  // The box is 5 units wider than "one two". That slack is what alignment shares out: left leaves
  // the line at 100, right moves it by 5, centre by 2.5.
  EXPECT_FLOAT_EQ(wide.size.x, all);
  // Wrapped just past "one two": the space that breaks takes no room on either line.
  const UiRect box{{100, 0}, {100 + oneTwo + 5, 400}};
  struct Case {
    glm::vec2 alignment;
    float firstX;  // where "one" starts
    float topBaseline;
  };
  const FontMetrics& m = font->Metrics();
  // Two lines take one ascent and one descent plus a single lineHeight, the step between their
  // baselines.
  const float blockHeight = (m.ascent + m.descent + m.lineHeight) * size;
  // The y axis points up, so the first baseline lies one ascent below the top of the block.
  // Alignment y of 1 puts that top at the box's 400, 0 puts it at blockHeight above the bottom,
  // and 0.5 at 200 plus half the block.
  const Case cases[] = {
      {{0, 1}, 100, 400 - m.ascent * size},
      {{1, 1}, 100 + 5, 400 - m.ascent * size},
      {{0.5f, 0}, 100 + 2.5f, blockHeight - m.ascent * size},
      {{0.5f, 0.5f}, 100 + 2.5f, 200 + blockHeight / 2 - m.ascent * size},
  };
  for (const Case& c : cases) {
    const TextLayout l = LayoutText(text, *font, box, {size, 1, true, c.alignment});
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_FLOAT_EQ(l.lines[0].width, oneTwo);
    // The line's count covers the space, while its width above stops at the "o" of "two".
    EXPECT_EQ(l.lines[0].count, 8);  // "one two " with its breaking space
    EXPECT_NEAR(l.glyphs[0].pen.x, c.firstX, 1e-3) << c.alignment.x << "," << c.alignment.y;
    EXPECT_NEAR(l.lines[0].baseline, c.topBaseline, 1e-3) << c.alignment.x << "," << c.alignment.y;
    EXPECT_NEAR(l.lines[0].baseline - l.lines[1].baseline, m.lineHeight * size, 1e-3);
  }
  // A word longer than the box breaks between letters; a line break makes its own line.
  const TextLayout word = LayoutText(ParseRichText("abcdefghij"), *font, {{0, 0}, {Width(*font, U"abcd", size) + 1, 500}},
                                     {size, 1, true, {0, 1}});
  // The box has room for "abcd" and one unit more, so ten letters need three lines and the first
  // takes four.
  EXPECT_EQ(word.lines.size(), 3u);
  EXPECT_EQ(word.lines[0].count, 4);
  // Two breaks in a row leave an empty line between "a" and "b", and it counts as a line.
  EXPECT_EQ(LayoutText(ParseRichText("a\n\nb"), *font, box, {size, 1, true, {0, 1}}).lines.size(), 3u);
}

TEST(UiTextLayout, AutoSizeFindsTheLargestSizeThatFits) {
  const auto font = Font::Default();
  const RichText text = ParseRichText("Garden Party Tonight");
  const UiRect box{{0, 0}, {300, 60}};
  const float size = FitTextSize(text, *font, box, {80, 1, false, {0.5f, 0.5f}}, 10, 80);
  EXPECT_LT(size, 80);
  EXPECT_TRUE(LayoutText(text, *font, box, {size, 1, false, {}}).fits);
  // One unit more must already overflow, so the answer may fall short of the true limit by less
  // than one unit.
  EXPECT_FALSE(LayoutText(text, *font, box, {size + 1, 1, false, {}}).fits);
  // Nothing fits: the minimum is the answer.
  EXPECT_EQ(FitTextSize(text, *font, {{0, 0}, {5, 5}}, {80, 1, false, {}}, 34, 80), 34);
}

TEST(UiRichText, NestedTagsSpritesLinksAndLiteralText) {
  // The final "</b>" has no open tag left to close, and "<3" and "<x>" are not known tags, so all
  // three stay in the text as typed.
  const RichText r = ParseRichText(
      "<color=#ff5f9e>Hi <b>to <u>you</u></b></color> <link=\"policy\">Read <sprite name=\"coin\"></link> <3 </b><x>");
  // A sprite stands in the text as one character, U+FFFC, which is three bytes in UTF-8.
  EXPECT_EQ(r.Plain(), "Hi to you Read \xEF\xBF\xBC <3 </b><x>");
  // Indices count parsed characters, not bytes of markup: "Hi " is 0 to 2, "to " 3 to 5, "you" 6
  // to 8.
  auto at = [&](std::size_t i) { return r.chars[i].style; };
  EXPECT_TRUE(at(0).hasColor);
  EXPECT_FALSE(at(0).bold);
  // Each pair of hex digits is divided by 255, and six digits give an alpha of 1.
  EXPECT_EQ(at(0).color, glm::vec4(1, 0x5f / 255.f, 0x9e / 255.f, 1));
  EXPECT_TRUE(at(3).bold && !at(3).underline && at(3).hasColor);      // "t"
  EXPECT_TRUE(at(6).bold && at(6).underline && at(6).hasColor);       // "y"
  EXPECT_FALSE(at(9).hasColor || at(9).bold || at(9).underline);      // the space after </color>
  ASSERT_EQ(r.links.size(), 1u);
  EXPECT_EQ(r.links[0].id, "policy");
  EXPECT_EQ(r.links[0].text, "Read \xEF\xBF\xBC");
  EXPECT_EQ(r.links[0].first, 10);
  // Five characters of "Read " and one for the sprite, so the link covers 10 to 15.
  EXPECT_EQ(r.links[0].count, 6);
  ASSERT_EQ(r.sprites, (std::vector<std::string>{"coin"}));
  EXPECT_EQ(r.chars[15].code, kSpriteChar);
  // The sprite and link numbers in a character are indices into r.sprites and r.links.
  EXPECT_EQ(r.chars[15].sprite, 0);
  EXPECT_EQ(r.chars[15].style.link, 0);
  // With markup off every character stays.
  EXPECT_EQ(ParseRichText("<b>x</b>", false).Plain(), "<b>x</b>");
}

TEST_F(UiTest, OutlineDrawsEveryGlyphAgainBehindAndGlyphsFollowTheScreenSize) {
  auto& o = At("Label", {540, 960}, {800, 200});
  auto& text = o.AddComponent<Text>("Show time!", 60);
  Ui().Layout();
  GlyphAtlas atlas;
  // Each call starts an empty draw list but shares the atlas, and it draws with the outlineWidth
  // set at that moment.
  auto draw = [&](float pixelsPerUnit) {
    UiDrawList list;
    UiMesh mesh(list);
    UiContext ctx{atlas.GetTexture().get(), atlas.WhiteUv(), pixelsPerUnit, &atlas, nullptr};
    text.Populate(mesh, text.LocalRect(), ctx);
    return list;
  };
  const int plain = Quads(draw(1));
  EXPECT_EQ(plain, 9);  // ten characters, one space
  text.outlineWidth = 4;
  const UiDrawList outlined = draw(1);
  ASSERT_EQ(Quads(outlined), 2 * plain);
  // The outline quads come first, larger than the fills, in the outline colour.
  const auto& v = outlined.vertices;
  EXPECT_EQ(v[0].color, PackColor(text.outlineColor));
  // With four vertices a quad, the fills start after nine outline quads, at vertex 36.
  EXPECT_EQ(v[plain * 4].color, PackColor(text.color));
  // Vertices 0 and 2 are opposite corners. An outline of 4 on both sides would widen a quad by 8,
  // and the check asks for more than 6.
  EXPECT_GT(v[2].position.x - v[0].position.x, v[plain * 4 + 2].position.x - v[plain * 4].position.x + 6);
  // Both layers share a batch, so only the order of the quads keeps the outline behind.
  EXPECT_EQ(outlined.batches.size(), 1u);
  // Twice the window pixels per unit: the same quads in canvas units, from glyphs twice as large.
  text.outlineWidth = 0;
  const UiDrawList sharp = draw(2), base = draw(1);
  const AtlasGlyph& small = atlas.Get(*Font::Default(), Font::Default()->GlyphIndex(U'S'), 60, 0, false);
  // Size 60 at two pixels per unit asks the atlas for 120.
  const AtlasGlyph& large = atlas.Get(*Font::Default(), Font::Default()->GlyphIndex(U'S'), 120, 0, false);
  // Glyph bitmaps have whole-pixel sizes, so doubling is only near.
  EXPECT_NEAR(large.height, 2 * small.height, 2);
  EXPECT_NEAR(sharp.vertices[2].position.y - sharp.vertices[0].position.y,
              base.vertices[2].position.y - base.vertices[0].position.y, 1.0);
}

TEST_F(UiTest, LinkHitTestGivesIdTextAndIndex) {
  auto& o = At("Terms", {540, 960}, {1000, 100});
  auto& text = o.AddComponent<Text>("I agree to the <link=\"tos\">Terms</link> and <link=\"policy\">Privacy</link>", 40);
  // One unbroken line means that a point 200 units higher cannot land on another line's link.
  text.wrap = false;
  Ui().Layout();
  const TextLayout& l = text.Layout();
  const RichText& r = text.Parsed();
  // Finds a point inside the glyph made from one character of the parsed text: half an advance
  // along and a third of the ascent above the baseline. If no glyph came from that character, the
  // point is far away and hits no link.
  auto centreOf = [&](int source) {
    for (const LaidGlyph& g : l.glyphs)
      if (g.source == source) return glm::vec2(g.pen.x + g.advance / 2, g.pen.y + l.ascent / 3);
    return glm::vec2(-1e6f);
  };
  // Two past the link's first character is the "i" of "Privacy", so the hit lies within the link
  // and not on its edge.
  const auto privacy = text.LinkAt(centreOf(r.links[1].first + 2));
  ASSERT_TRUE(privacy);
  EXPECT_EQ(privacy->id, "policy");
  EXPECT_EQ(privacy->text, "Privacy");
  EXPECT_EQ(privacy->index, 1);
  EXPECT_EQ(text.LinkAt(centreOf(r.links[0].first))->id, "tos");
  EXPECT_FALSE(text.LinkAt(centreOf(0)));                         // "I"
  EXPECT_FALSE(text.LinkAt(centreOf(r.links[0].first) + glm::vec2(0, 200)));  // above the line
  // From a window point through the canvas: one pixel per unit here.
  const glm::vec2 window = glm::vec2(o.GetTransform().Position()) + centreOf(r.links[1].first);
  const auto local = Ui().WindowToLocal(o, window);
  ASSERT_TRUE(local);
  EXPECT_EQ(text.LinkAt(*local)->id, "policy");
}
