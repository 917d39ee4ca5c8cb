/*
 * Counts the fingers held on a control and turns that and its interactable state into a tint.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/fade_group.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

void Selectable::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) ++presses_;
}

// Does not ask IsInteractable, so a control disabled while held still counts the release. The
// guard covers presses that were ignored or cleared by OnDisabled.
void Selectable::OnPointerUp(const PointerEvent&) {
  if (presses_ > 0) --presses_;
}

void Selectable::OnLateFrame() {
  Graphic* g = target.TryGet();
  if (!g) g = Owner().GetComponent<Graphic>();
  if (!g) return;
  g->tint = !IsInteractable() ? disabledTint : IsPressed() ? pressedTint : normalTint;
}

}  // namespace engine
