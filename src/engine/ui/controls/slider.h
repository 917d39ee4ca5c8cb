#pragma once
// Slider: a value between minValue and maxValue, set by a tap on the track or a drag (in the
// slider's own rect), or by code. Every change raises onValueChanged, whether a finger or
// code made it; SetValueWithoutNotify changes it silently (for code that mirrors a setting).
// A value that does not change raises nothing. Whole numbers round every value.
//
// The fill rect, when set, is stretched from the start edge to the value; the handle rect is
// anchored at the value across the slider.

#include "engine/events/listener_list.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  Listeners<float> onValueChanged;

  float Value() const { return value_; }
  float NormalizedValue() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  void SetNormalizedValue(float t);
  // Re-applies the range to the value (after minValue, maxValue or wholeNumbers changed).
  void SetRange(float min, float max, bool notify = true);

  std::uint32_t PointerEvents() const override {
    return Selectable::PointerEvents() | kPointerBeginDrag | kPointerDrag | kPointerEndDrag;
  }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnCreated() override { UpdateVisuals(); }

 private:
  void Set(float value, bool notify);
  float Clean(float value) const;
  void FromPointer(const PointerEvent& e);
  void UpdateVisuals();

  float value_ = 0;
};

}  // namespace engine
