/*
 * Maps a show flag to the matching show or hide kind, so the kind alone carries the request.
 */
#include "events/ui_notif_event.h"

#include "events/shared_record.h"

void UINotifEvent::OnHandleNoAds(bool show) {
  RaiseShared<UINotifEvent>(show ? UINotifEventType::ShowNoAds : UINotifEventType::HideNoAds);
}

void UINotifEvent::OnHandleNoInternet(bool show) {
  RaiseShared<UINotifEvent>(show ? UINotifEventType::ShowNoInternet : UINotifEventType::HideNoInternet);
}
