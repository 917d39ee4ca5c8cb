#pragma once
// Toggle: an on/off control flipped by a click. Like the slider, a change from code raises
// onValueChanged too; SetIsOnWithoutNotify does not. The checkmark graphic, when set, is
// enabled while on.
//
// ToggleGroup: at most one of its toggles is on; turning one on turns the others off (each of
// them raising its own event). Without allowSwitchOff, clicking the toggle that is on keeps it
// on. Toggles join a group through Toggle::SetGroup.

#include <vector>

#include "engine/events/listener_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Ref<Graphic> checkmark;
  Listeners<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.TryGet(); }

  std::uint32_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent&) override;
  void OnLateFrame() override {
    Selectable::OnLateFrame();
    UpdateCheckmark();
  }
  void OnDestroyed() override { SetGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateCheckmark();

  bool on_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  // The toggle that is on, or nullptr.
  Toggle* Active() const;
  void SetAllOff(bool notify = true);
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void TurnedOn(Toggle& toggle, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
