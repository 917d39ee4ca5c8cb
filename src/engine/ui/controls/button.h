#pragma once
// Button: raises onClick when a finger lifts over it without having dragged, while it is
// interactable. Press() does the same from code (the playtest taps through the hit test).

#include "engine/events/listener_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Listeners<> onClick;

  std::uint32_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent&) override { Press(); }
  // Raises onClick when interactable; returns whether it did.
  bool Press() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
  }
};

}  // namespace engine
