/*
 * Turns each body-screen trigger into a RaiseShared call, which stamps the kind on the one shared
 * record and raises a copy.
 */
#include "events/body_ui_event.h"

#include "events/shared_record.h"

namespace {
void Raise(BodyUIEventType kind) { RaiseShared<BodyUIEvent>(kind); }
}  // namespace

BodyUIEvent& BodyUIEvent::Shared() { return SharedInstance<BodyUIEvent>(); }

void BodyUIEvent::OnEquipPresent(const ModifyPathInfo& preset) {
  // Must precede Raise, which copies the record; written later, the preset would reach only the
  // next event.
  Shared().modifyPathInfo = preset;
  Raise(BodyUIEventType::EquipPresent);
}
void BodyUIEvent::OnConfirmCustomBody() { Raise(BodyUIEventType::ConfirmCustomBody); }
void BodyUIEvent::OnUnConfirmCustomBody() { Raise(BodyUIEventType::UnConfirmCustomBody); }
void BodyUIEvent::OnSelectFail() { Raise(BodyUIEventType::SelectFail); }
void BodyUIEvent::OnResetHasChanged() { Raise(BodyUIEventType::ResetHasChanged); }
