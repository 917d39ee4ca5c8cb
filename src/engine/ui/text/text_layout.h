#pragma once
// Text layout: rich text broken into lines inside a box, in the box's space (y up).
//
// Lines break at '\n' and, when wrapping, at the last space that keeps the line inside the box
// width (a word longer than the box breaks between letters). Spaces at the end of a line take
// no room. alignment x places each line (0 left, 0.5 centre, 1 right); alignment y places the
// block (0 bottom, 0.5 middle, 1 top); a block larger than the box overflows by the same rule.
// A sprite is a square one font size across.

#include <cstdint>
#include <vector>

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

struct TextSettings {
  float size = 48;
  float lineSpacing = 1;
  bool wrap = true;
  glm::vec2 alignment{0.5f, 0.5f};
};

struct LaidGlyph {
  std::uint32_t glyph = 0;  // 0 for sprites and missing glyphs
  int source = 0;           // index into RichText::chars
  glm::vec2 pen{0};         // on the baseline
  float advance = 0;
  int line = 0;
};

struct TextLine {
  int first = 0, count = 0;  // into TextLayout::glyphs
  float width = 0;
  float baseline = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // every character in text order; a line break is empty
  std::vector<TextLine> lines;
  glm::vec2 size{0};              // of the block: widest line by the lines' height
  float fontSize = 0;
  float ascent = 0, descent = 0;  // at fontSize
  bool fits = true;               // the block is inside the box
};

TextLayout LayoutText(const RichText& text, const Font& font, const UiRect& box, const TextSettings& settings);

// The largest whole size from `maxSize` down to `minSize` at which the text fits the box
// (minSize when none does).
float FitTextSize(const RichText& text, const Font& font, const UiRect& box, TextSettings settings, float minSize,
                  float maxSize);

// The character under `point` (its cell is its advance by the line's ascent and descent), or -1.
int GlyphAt(const TextLayout& layout, glm::vec2 point);

}  // namespace engine
