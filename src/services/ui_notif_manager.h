#pragma once
// UINotifManager: shows and hides the no-ads and no-internet notices on UINotifEvent. A notice
// shows with the click sound by activating its panel and growing the panel's first child from 0
// to full size in 0.25 s of real time; it hides by shrinking that child back to 0 and then
// deactivating the panel. The buttons are wired at the first frame: each exit button hides its
// notice (the no-internet one also tells NetworkManager the notice is down), the settings
// button opens the Wi-Fi settings. The panels and buttons are the scene's; a missing one is
// skipped. Listens while enabled. Main thread.

#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "events/ui_notif_event.h"
#include "foundation/singletons/singleton.h"

class UINotifManager : public Singleton<UINotifManager> {
 public:
  static constexpr float kScaleSeconds = 0.25f;

  engine::Ref<engine::SceneObject> _noAdsPanel;
  engine::Ref<engine::Button> _noAdsExitButton;
  engine::Ref<engine::SceneObject> _noInternetPanel;
  engine::Ref<engine::Button> _noInternetExitButton;
  engine::Ref<engine::Button> _internetSettingButton;

  void OnEnabled() override;
  void OnDisabled() override;
  engine::Routine OnFirstFrame() override;
  void OnBusEvent(const UINotifEvent& e);

  void ShowNoAdsPanel() { Show(_noAdsPanel, noAdsTween_); }
  void HideNoAdsPanel() { Hide(_noAdsPanel, noAdsTween_); }
  void ShowNoInternetPanel() { Show(_noInternetPanel, noInternetTween_); }
  void HideNoInternetPanel() { Hide(_noInternetPanel, noInternetTween_); }

 private:
  void Show(const engine::Ref<engine::SceneObject>& panel, engine::TweenHandle& tween);
  void Hide(const engine::Ref<engine::SceneObject>& panel, engine::TweenHandle& tween);

  engine::TweenHandle noAdsTween_, noInternetTween_;
};
