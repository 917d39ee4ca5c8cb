#pragma once
// Rich text: a small markup over UTF-8 text.
//
//   <b>..</b>  <u>..</u>  <color=#ff5f9e>..</color>  <link="policy">..</link>
//   <sprite name="coin">  (also <sprite="coin">)
//
// Tags nest; a closing tag ends the innermost open tag of its kind, and tags left open end with
// the text. Anything that is not one of these tags (a lone '<', "<3", an unknown tag, a closer
// with nothing open) stays as literal text. A sprite is one character (U+FFFC) of the result.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

inline constexpr char32_t kSpriteChar = U'\uFFFC';

struct RichStyle {
  glm::vec4 color{1};
  bool hasColor = false;  // otherwise the text's own colour
  bool bold = false;
  bool underline = false;
  int link = -1;          // index into RichText::links
};

struct RichChar {
  char32_t code = 0;
  RichStyle style;
  int sprite = -1;  // index into RichText::sprites when code is kSpriteChar
};

struct RichLink {
  std::string id;
  std::string text;  // the plain text between the tags
  int first = 0;     // index of its first character
  int count = 0;
};

struct RichText {
  std::vector<RichChar> chars;
  std::vector<std::string> sprites;
  std::vector<RichLink> links;
  std::string Plain() const;  // without markup; sprites as U+FFFC
};

// With markup off, every character is literal.
RichText ParseRichText(std::string_view text, bool markup = true);

}  // namespace engine
