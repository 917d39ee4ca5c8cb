#pragma once
// UINotifEvent: asks the notice manager to show or hide the no-ads and no-internet notices.

enum class UINotifEventType : int { ShowNoAds = 0, HideNoAds = 1, ShowNoInternet = 2, HideNoInternet = 3 };

struct UINotifEvent {
  UINotifEventType EventType = UINotifEventType::ShowNoAds;

  static void OnHandleNoAds(bool show);
  static void OnHandleNoInternet(bool show);
};
