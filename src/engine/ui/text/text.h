#pragma once
// Text: a run of rich text drawn in its rect with the UI's glyph atlas.
//
// Glyphs are drawn at the pixel size the text has on screen (font size times the canvas's
// pixels per unit), so text is crisp at any scale. An outline draws every glyph again, grown,
// behind all of the fills. autoSize shrinks the font size from fontSize down to minSize until
// the text fits its rect. Layout is cached and redone only when the text, a setting, the rect,
// the font or the atlas changes. A text does not catch touches unless made touchable.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphics/color.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct TextLink {
  std::string id;
  std::string text;
  int index = 0;  // which link of the text, in order
};

class Text : public Graphic {
 public:
  Text() { touchable = false; }
  explicit Text(std::string text, float size = 48) : Text() {
    text_ = std::move(text);
    fontSize = size;
  }

  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& GetText() const { return text_; }

  float fontSize = 48;
  float minSize = 34;
  bool autoSize = false;
  bool richText = true;
  bool wrap = true;
  glm::vec2 alignment{0.5f, 0.5f};
  float lineSpacing = 1;
  glm::vec4 outlineColor = Rgb(0x5b2a72);
  float outlineWidth = 0;    // in rect units
  bool underline = false;    // the whole text; <u> adds to it
  bool bold = false;         // synthetic; <b> adds to it
  std::shared_ptr<Font> font;  // Font::Default() when empty

  const RichText& Parsed() const;
  // The layout for `rect` (the last one drawn when no rect is given).
  const TextLayout& Layout(const UiRect& rect);
  const TextLayout& Layout() { return Layout(LocalRect()); }
  // The size the text would take without a width limit (or wrapped to `width`).
  glm::vec2 PreferredSize(float width = 0);
  // The link under a point of the text's own space.
  std::optional<TextLink> LinkAt(glm::vec2 local);

  void Populate(UiMesh& mesh, const UiRect& rect, UiContext& context) override;

 private:
  struct CacheKey {
    std::string text;
    float size, minSize, lineSpacing;
    bool autoSize, richText, wrap;
    glm::vec2 alignment;
    UiRect rect;
    const Font* font;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey Key(const UiRect& rect) const;
  const Font& UsedFont() const;

  std::string text_;
  mutable std::optional<std::pair<std::string, bool>> parsedFor_;
  std::optional<CacheKey> laidFor_;
  mutable RichText parsed_;
  TextLayout layout_;
  mutable std::shared_ptr<Font> defaultFont_;
};

}  // namespace engine
