/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying its own copy of the style in
 * force. ParseRichText walks the code points and offers the text of each possible tag to
 * Parser::Tag, which changes the open styles or refuses. A refused tag falls back to literal
 * characters through Emit. Links and sprites are kept in side lists and referred to by index.
 */
#include "engine/ui/text/rich_text.h"

#include <optional>

#include "engine/ui/graphics/color.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// The value of `name=value` or `name="value"` at the start of `body`, if it is that attribute.
std::optional<std::string> Attribute(std::u32string_view body, std::u32string_view name) {
  if (body.substr(0, name.size()) != name || body.size() <= name.size() || body[name.size()] != U'=')
    return std::nullopt;
  std::u32string_view v = body.substr(name.size() + 1);
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (v.empty()) return std::nullopt;
  return EncodeUtf8(v);
}

struct Parser {
  RichText out;
  // Colours and links are stacks because a closer must bring back the previous value; bold and
  // underline only need a depth.
  std::vector<glm::vec4> colors;
  std::vector<int> links;
  int bold = 0, underline = 0;

  RichStyle Style() const {
    RichStyle s;
    s.hasColor = !colors.empty();
    if (s.hasColor) s.color = colors.back();
    s.bold = bold > 0;
    s.underline = underline > 0;
    s.link = links.empty() ? -1 : links.back();
    return s;
  }
  void Emit(char32_t c, int sprite = -1) { out.chars.push_back({c, Style(), sprite}); }

  // Applies one tag (the text between '<' and '>'); false when it is not a tag we know.
  bool Tag(std::u32string_view t) {
    if (t == U"b") return ++bold, true;
    if (t == U"/b") return bold > 0 ? (--bold, true) : false;
    if (t == U"u") return ++underline, true;
    if (t == U"/u") return underline > 0 ? (--underline, true) : false;
    if (t == U"/color") return colors.empty() ? false : (colors.pop_back(), true);
    if (t == U"/link") {
      if (links.empty()) return false;
      RichLink& l = out.links[links.back()];
      // For "Read <link=a>the terms</link>", first is 5 and 14 characters exist at the closer, so
      // count is 9.
      l.count = static_cast<int>(out.chars.size()) - l.first;
      for (int i = l.first; i < l.first + l.count; ++i) AppendUtf8(l.text, out.chars[i].code);
      links.pop_back();
      return true;
    }
    if (auto c = Attribute(t, U"color")) {
      auto parsed = ParseHexColor(*c);
      // A colour that does not parse refuses the whole tag, which then shows as typed.
      if (!parsed) return false;
      colors.push_back(*parsed);
      return true;
    }
    if (auto id = Attribute(t, U"link")) {
      links.push_back(static_cast<int>(out.links.size()));
      // The count stays 0 and the text empty until the closer fills them in.
      out.links.push_back({*id, {}, static_cast<int>(out.chars.size()), 0});
      return true;
    }
    std::optional<std::string> sprite = Attribute(t, U"sprite");
    if (!sprite && t.substr(0, 7) == U"sprite ") sprite = Attribute(t.substr(7), U"name");
    if (!sprite) return false;
    // The index is the list's size before the push below, so the order of these two lines matters.
    Emit(kSpriteChar, static_cast<int>(out.sprites.size()));
    out.sprites.push_back(*sprite);
    return true;
  }
};

}  // namespace

std::string RichText::Plain() const {
  std::string s;
  for (const RichChar& c : chars) AppendUtf8(s, c.code);
  return s;
}

RichText ParseRichText(std::string_view text, bool markup) {
  const std::u32string codes = DecodeUtf8(text);
  Parser p;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (markup && codes[i] == U'<') {
      const std::size_t close = codes.find(U'>', i + 1);
      // On refusal only the '<' is emitted and the scan moves on by one. In "<3 <b>x</b>" the
      // first try sees "3 <b" and fails, yet the real <b> is still found.
      if (close != std::u32string::npos && p.Tag(std::u32string_view(codes).substr(i + 1, close - i - 1))) {
        i = close;
        continue;
      }
    }
    p.Emit(codes[i]);
  }
  while (!p.links.empty()) p.Tag(U"/link");  // an open link runs to the end
  return std::move(p.out);
}

}  // namespace engine
