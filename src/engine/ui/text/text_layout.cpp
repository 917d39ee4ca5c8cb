/*
 * Places the characters of a rich text as glyphs in a box. LayoutText measures every character,
 * splits the glyphs into lines greedily, then positions each line by the alignment. FitTextSize
 * repeats that layout at different sizes to find one that fits, and GlyphAt maps a point back to a
 * character. There is one glyph per character, so line breaks and sprites have entries too.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

}  // namespace

TextLayout LayoutText(const RichText& text, const Font& font, const UiRect& box, const TextSettings& s) {
  TextLayout out;
  out.fontSize = s.size;
  const FontMetrics& m = font.Metrics();
  out.ascent = m.ascent * s.size;
  out.descent = m.descent * s.size;
  // Glyphs and advances; `hardBreak` marks the empty glyphs that stand for line breaks.
  std::vector<bool> hardBreak;
  for (int i = 0; i < static_cast<int>(text.chars.size()); ++i) {
    const RichChar& c = text.chars[i];
    if (c.code == U'\n') {
      hardBreak.push_back(true);
      out.glyphs.push_back({0, i, {0, 0}, 0, 0});
      continue;
    }
    LaidGlyph g{0, i, {0, 0}, 0, 0};
    // A sprite is as wide as the font size and keeps glyph 0.
    if (c.code == kSpriteChar) g.advance = s.size;
    else g.advance = font.Advance(g.glyph = font.GlyphIndex(c.code)) * s.size;
    hardBreak.push_back(false);
    out.glyphs.push_back(g);
  }
  // Greedy lines over glyph indices [start, end); a break glyph ends its line and takes no room.
  const float maxWidth = s.wrap ? box.Width() : 1e30f;
  std::vector<std::pair<int, int>> ranges;
  int start = 0, lastSpace = -1;
  float width = 0;
  const int n = static_cast<int>(out.glyphs.size());
  for (int i = 0; i < n; ++i) {
    if (hardBreak[i]) {
      ranges.push_back({start, i + 1});  // the break closes its line, taking no room
      start = i + 1, width = 0, lastSpace = -1;
      continue;
    }
    const bool space = IsSpace(text.chars[out.glyphs[i].source].code);
    // Spaces never start a new line, so they may hang past the edge. Requiring i > start gives
    // each line at least one glyph, even in a box narrower than it.
    if (!space && i > start && width + out.glyphs[i].advance > maxWidth + 1e-3f) {
      // The breaking space ends its line (taking no room there); a long word breaks before i.
      const int lineStart = start;
      // With "ab cd", advances of 10 and a width of 45, 'd' overflows at i = 4. The space at 2
      // moves start to 3, and the loop below counts 'c' again, giving width 10 before 'd' is
      // added.
      start = lastSpace >= start ? lastSpace + 1 : i;
      ranges.push_back({lineStart, start});
      width = 0;
      for (int k = start; k < i; ++k) width += out.glyphs[k].advance;
      lastSpace = -1;
    }
    if (space) lastSpace = i;
    width += out.glyphs[i].advance;
  }
  // Always added, so empty text has one line, and text ending in a break has an empty last one.
  // The line count minus one below therefore cannot wrap around.
  ranges.push_back({start, n});
  // Place the lines.
  const float lineHeight = m.lineHeight * s.size * s.lineSpacing;
  const float blockHeight = out.ascent + out.descent + lineHeight * static_cast<float>(ranges.size() - 1);
  // Alignment 1 puts the block at the top and 0 at the bottom. A block of 40 in a box from 0 to
  // 100 at 0.5 has its top at 70.
  const float top = box.max.y - (box.Height() - blockHeight) * (1 - s.alignment.y);
  for (std::size_t l = 0; l < ranges.size(); ++l) {
    auto [a, b] = ranges[l];
    int visibleEnd = b;
    auto trailing = [&](int k) { const char32_t c = text.chars[out.glyphs[k].source].code; return IsSpace(c) || c == U'\n'; };
    while (visibleEnd > a && trailing(visibleEnd - 1)) --visibleEnd;
    // The count includes trailing spaces and the break, but the width leaves them out, so they do
    // not shift aligned text.
    TextLine line{a, b - a, 0, top - out.ascent - lineHeight * static_cast<float>(l)};
    for (int k = a; k < visibleEnd; ++k) line.width += out.glyphs[k].advance;
    float pen = box.min.x + (box.Width() - line.width) * s.alignment.x;
    for (int k = a; k < b; ++k) {
      out.glyphs[k].pen = {pen, line.baseline};
      out.glyphs[k].line = static_cast<int>(l);
      pen += out.glyphs[k].advance;
    }
    out.size.x = std::max(out.size.x, line.width);
    out.lines.push_back(line);
  }
  out.size.y = blockHeight;
  out.fits = out.size.y <= box.Height() + 1e-3f && out.size.x <= box.Width() + 1e-3f;
  return out;
}

float FitTextSize(const RichText& text, const Font& font, const UiRect& box, TextSettings s, float minSize,
                  float maxSize) {
  // Only whole sizes are tried. From 34 to 48, if 43 is the largest that fits, the tries are 48,
  // 41, 44, 42, 43.
  int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(maxSize));
  if (hi <= lo) return minSize;
  s.size = static_cast<float>(hi);
  if (LayoutText(text, font, box, s).fits) return s.size;
  // Invariant: lo fits or is the floor; hi does not fit.
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    s.size = static_cast<float>(mid);
    (LayoutText(text, font, box, s).fits ? lo : hi) = mid;
  }
  // May be the floor itself, which was never tested, so the caller can still get a layout that
  // does not fit.
  return static_cast<float>(lo);
}

int GlyphAt(const TextLayout& layout, glm::vec2 p) {
  // The right edge is excluded, so a point between two neighbours belongs to the second. Line
  // breaks have no advance and never match.
  for (const LaidGlyph& g : layout.glyphs)
    if (p.x >= g.pen.x && p.x < g.pen.x + g.advance && p.y >= g.pen.y - layout.descent && p.y <= g.pen.y + layout.ascent)
      return g.source;
  return -1;
}

}  // namespace engine
