/*
 * Caches the parsed markup and the laid-out glyphs of a text, and answers size and link queries
 * from them. Layout compares a key of all its inputs and redoes the work only when one differs.
 */
#include "engine/ui/text/text.h"

namespace engine {

const Font& Text::UsedFont() const {
  if (font) return *font;
  // Held once fetched, so a later SetDefault does not reach this text.
  if (!defaultFont_) defaultFont_ = Font::Default();
  return *defaultFont_;
}

const RichText& Text::Parsed() const {
  if (!parsedFor_ || parsedFor_->first != text_ || parsedFor_->second != richText) {
    parsed_ = ParseRichText(text_, richText);
    parsedFor_.emplace(text_, richText);
  }
  return parsed_;
}

Text::CacheKey Text::Key(const UiRect& rect) const {
  return {text_, fontSize, minSize, lineSpacing, autoSize, richText, wrap, alignment, rect, &UsedFont()};
}

const TextLayout& Text::Layout(const UiRect& rect) {
  CacheKey key = Key(rect);
  if (laidFor_ && *laidFor_ == key) return layout_;
  const RichText& rich = Parsed();
  TextSettings s{fontSize, lineSpacing, wrap, alignment};
  // The floor never exceeds fontSize: with fontSize 20 and minSize 34, the text stays at 20.
  if (autoSize) s.size = FitTextSize(rich, UsedFont(), rect, s, std::min(minSize, fontSize), fontSize);
  layout_ = LayoutText(rich, UsedFont(), rect, s);
  laidFor_ = std::move(key);
  return layout_;
}

glm::vec2 Text::PreferredSize(float width) {
  const RichText& rich = Parsed();
  // A width of 0 turns wrapping off.
  TextSettings s{fontSize, lineSpacing, width > 0 && wrap, {0, 1}};
  return LayoutText(rich, UsedFont(), {{0, 0}, {width, 0}}, s).size;
}

std::optional<TextLink> Text::LinkAt(glm::vec2 local) {
  const TextLayout& layout = Layout();
  const int at = GlyphAt(layout, local);
  if (at < 0) return std::nullopt;
  const RichText& rich = Parsed();
  // GlyphAt returns an index into the characters, not the glyphs.
  const int link = rich.chars[at].style.link;
  if (link < 0) return std::nullopt;
  return TextLink{rich.links[link].id, rich.links[link].text, link};
}

}  // namespace engine
