/*
 * Flips toggles and keeps a group down to one that is on. A toggle turning on calls its group's
 * TurnedOn, which sets the others off through the same Set; turning off never calls back into the
 * group, so this ends there.
 */
#include "engine/ui/controls/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.TryGet())
    std::erase_if(old->toggles_, [&](const Ref<Toggle>& t) { return t == this || !t; });
  group_ = group;
  if (group) {
    group->toggles_.push_back(this);
    // A toggle that joins while on wins over the others, silently.
    if (on_) group->TurnedOn(*this, false);
  }
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.TryGet();
  if (on_ && g && !g->allowSwitchOff) return;
  SetIsOn(!on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  UpdateCheckmark();
  // The others go off before this toggle raises its own event.
  if (on && group_) group_->TurnedOn(*this, notify);
  if (notify) onValueChanged.Raise(on_);
}

void Toggle::UpdateCheckmark() {
  if (Graphic* g = checkmark.TryGet()) g->SetEnabled(on_);
}

Toggle* ToggleGroup::Active() const {
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->IsOn()) return t.TryGet();
  return nullptr;
}

void ToggleGroup::SetAllOff(bool notify) {
  // Iterates over a copy, as a listener may call SetGroup and change toggles_.
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* toggle = t.TryGet()) toggle->Set(false, notify);
}

void ToggleGroup::TurnedOn(Toggle& on, bool notify) {
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* other = t.TryGet(); other && other != &on) other->Set(false, notify);
}

}  // namespace engine
