#include "events/body_ui_event.h"

#include "engine/events/event_bus.h"

namespace {
void Raise(BodyUIEventType type) {
  BodyUIEvent& e = BodyUIEvent::Shared();
  e.EventType = type;
  engine::Bus::Raise(BodyUIEvent(e));
}
}  // namespace

BodyUIEvent& BodyUIEvent::Shared() {
  static BodyUIEvent shared;
  return shared;
}

void BodyUIEvent::OnEquipPresent(const ModifyPathInfo& preset) {
  Shared().modifyPathInfo = preset;
  Raise(BodyUIEventType::EquipPresent);
}
void BodyUIEvent::OnConfirmCustomBody() { Raise(BodyUIEventType::ConfirmCustomBody); }
void BodyUIEvent::OnUnConfirmCustomBody() { Raise(BodyUIEventType::UnConfirmCustomBody); }
void BodyUIEvent::OnSelectFail() { Raise(BodyUIEventType::SelectFail); }
void BodyUIEvent::OnResetHasChanged() { Raise(BodyUIEventType::ResetHasChanged); }
