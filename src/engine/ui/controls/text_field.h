#pragma once
// TextField: one line of text the player types. A click focuses it (one field holds the focus
// in the whole run); a press anywhere else takes the focus away. The platform feeds typing
// through the UI system, which hands it to the focused field: Type (UTF-8), Backspace, Submit.
// maxLength counts code points (0: no limit); typing past it is dropped. The value is shown in
// textView without markup; the placeholder shows while it is empty; the caret, a graphic on a
// child of textView, blinks at the end of the text while focused.
//
// onValueChanged follows every change, typed or set by code (SetValueWithoutNotify excepted);
// onSubmit follows Submit. keyboardHook, when set, is told when the on-screen keyboard is
// wanted (true on focus) and no longer (false on blur).

#include <functional>
#include <string>
#include <string_view>

#include "engine/events/listener_list.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/text.h"

namespace engine {

class TextField : public Selectable {
 public:
  Ref<Text> textView;
  Ref<Text> placeholder;
  Ref<Graphic> caret;
  int maxLength = 0;
  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onSubmit;
  static inline std::function<void(bool)> keyboardHook;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value) { Set(std::move(value), true); }
  void SetValueWithoutNotify(std::string value) { Set(std::move(value), false); }

  static TextField* FocusedField();
  bool Focused() const { return FocusedField() == this; }
  void Focus();
  void Blur();
  static void BlurAll();

  void Type(std::string_view utf8);
  void Backspace();
  void Submit();

  std::uint32_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent&) override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnCreated() override { Show(); }

 private:
  void Set(std::string value, bool notify);
  void Show();
  void PlaceCaret();

  std::string value_;
  double focusedAt_ = 0;
};

}  // namespace engine
