/*
 * Edits a line of UTF-8 text and shows it, with one file-wide reference naming the field that has
 * the focus. Typing, deleting and setting from code all build a whole new string and pass it to
 * Set, which applies the length limit, drops non-changes, refreshes the views and then notifies.
 * Focus and Blur move the shared reference and tell the keyboard hook, while OnFrame blinks the
 * caret and keeps it at the end of the text.
 */
#include "engine/ui/controls/text_field.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr double kCaretBlinkSeconds = 0.5;
Ref<TextField> focused;

}  // namespace

TextField* TextField::FocusedField() { return focused.TryGet(); }

void TextField::Focus() {
  if (Focused() || !IsInteractable()) return;
  // The old field blurs first, so the hook hears false and then true, and the keyboard stays
  // wanted.
  if (TextField* other = focused.TryGet()) other->Blur();
  focused = this;
  focusedAt_ = Time().RealTime();
  if (keyboardHook) keyboardHook(true);
  Show();
}

void TextField::Blur() {
  if (!Focused()) return;
  // Cleared before Show, which reads Focused() to decide whether the caret is enabled.
  focused.Reset();
  if (keyboardHook) keyboardHook(false);
  Show();
}

void TextField::BlurAll() {
  if (TextField* f = focused.TryGet()) f->Blur();
}

void TextField::OnPointerClick(const PointerEvent&) { Focus(); }
void TextField::OnDisabled() {
  Selectable::OnDisabled();
  Blur();
}

void TextField::Type(std::string_view utf8) {
  std::string next = value_;
  int length = static_cast<int>(DecodeUtf8(next).size());
  for (char32_t c : DecodeUtf8(utf8)) {
    // Skipped control characters do not use up the limit: with maxLength 5, "abcd" plus a newline
    // and "xy" becomes "abcdx".
    if (c < 0x20 || (maxLength > 0 && length >= maxLength)) continue;  // one line; the limit drops the rest
    AppendUtf8(next, c);
    ++length;
  }
  Set(std::move(next), true);
}

void TextField::Backspace() {
  std::string next = value_;
  if (PopUtf8(next)) Set(std::move(next), true);
}

void TextField::Submit() { onSubmit.Raise(value_); }

void TextField::Set(std::string value, bool notify) {
  if (maxLength > 0) {
    std::u32string codes = DecodeUtf8(value);
    // Cut by code points, since cutting bytes could split a character.
    if (static_cast<int>(codes.size()) > maxLength) value = EncodeUtf8(codes.substr(0, maxLength));
  }
  // Compared after the cut, so input that the limit drops entirely raises nothing.
  if (value == value_) return;
  value_ = std::move(value);
  focusedAt_ = Time().RealTime();  // the caret shows while typing
  Show();
  if (notify) onValueChanged.Raise(value_);
}

void TextField::Show() {
  if (Text* t = textView.TryGet()) {
    t->richText = false;
    t->SetText(value_);
  }
  if (Text* p = placeholder.TryGet()) p->SetEnabled(value_.empty());
  if (Graphic* c = caret.TryGet()) c->SetEnabled(Focused());
}

void TextField::OnFrame() {
  if (Text* p = placeholder.TryGet()) p->SetEnabled(value_.empty());
  Graphic* c = caret.TryGet();
  if (!c) return;
  c->SetEnabled(Focused());
  if (!Focused()) return;
  // A full cycle lasts 1 second: 0.3 s after the last change the caret is on, at 0.7 s off, at 1.2
  // s on again.
  const bool on = std::fmod(Time().RealTime() - focusedAt_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  c->color.a = on ? 1.f : 0.f;
  PlaceCaret();
}

void TextField::PlaceCaret() {
  Text* t = textView.TryGet();
  RectTransform* rt = caret ? caret->Owner().GetComponent<RectTransform>() : nullptr;
  if (!t || !rt) return;
  const TextLayout& layout = t->Layout();
  const UiRect r = t->LocalRect();
  // Without glyphs the alignment places the caret: a left edge of -50, a width of 100 and
  // alignment 0.5 give x = 0.
  glm::vec2 at{r.min.x + r.Width() * t->alignment.x, r.Centre().y};
  if (!layout.glyphs.empty()) {
    const LaidGlyph& g = layout.glyphs.back();
    // Halfway between the descent and the ascent: 12 and 4 put it 4 above the pen.
    at = {g.pen.x + g.advance, g.pen.y + (layout.ascent - layout.descent) * 0.5f};
  }
  rt->anchorMin = rt->anchorMax = {0, 0};
  // Both anchors sit at the parent's minimum corner, so the offset is measured from there.
  rt->anchoredPosition = at - r.min;
}

}  // namespace engine
