/*
 * Turns notice events and button clicks into panel animations through one shared Show and Hide
 * pair. Each notice has its own tween handle, so the two can animate independently, while a new
 * request for the same notice replaces the animation in progress. Panels are looked up at each
 * use.
 */
#include "services/ui_notif_manager.h"

#include "character/audio_manager.h"
#include "engine/events/event_bus.h"
#include "services/network_manager.h"

namespace {

void ClickSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ButtonClick, false, false);
}

engine::SceneObject* FirstChild(engine::SceneObject& panel) {
  return panel.Children().empty() ? nullptr : panel.Children().front();
}

}  // namespace

void UINotifManager::OnEnabled() { engine::Bus::Listen<UINotifEvent>(this); }
void UINotifManager::OnDisabled() { engine::Bus::Unlisten<UINotifEvent>(this); }

engine::Routine UINotifManager::OnFirstFrame() {
  if (engine::Button* b = _noAdsExitButton.TryGet()) b->onClick.Add(this, [this] { HideNoAdsPanel(); });
  if (engine::Button* b = _noInternetExitButton.TryGet()) {
    b->onClick.Add(this, [this] {
      HideNoInternetPanel();
      // NetworkManager raises the notice only while its flag says it is down, so without this call
      // a notice closed by hand would not return.
      if (NetworkManager* network = NetworkManager::Instance()) network->SetPopupShowing(false);
    });
  }
  if (engine::Button* b = _internetSettingButton.TryGet()) {
    b->onClick.Add(this, [] {
      if (NetworkManager* network = NetworkManager::Instance()) network->OpenWifiSettings();
    });
  }
  return {};
}

void UINotifManager::OnBusEvent(const UINotifEvent& e) {
  switch (e.EventType) {
    case UINotifEventType::ShowNoAds: ShowNoAdsPanel(); break;
    case UINotifEventType::HideNoAds: HideNoAdsPanel(); break;
    case UINotifEventType::ShowNoInternet: ShowNoInternetPanel(); break;
    case UINotifEventType::HideNoInternet: HideNoInternetPanel(); break;
  }
}

void UINotifManager::Show(const engine::Ref<engine::SceneObject>& panelRef, engine::TweenHandle& tween) {
  engine::SceneObject* panel = panelRef.TryGet();
  if (!panel) return;
  ClickSound();
  // A hide still in progress must be stopped first, or it would go on shrinking the body and
  // deactivate the panel just shown.
  tween.Kill();
  panel->SetActive(true);
  if (engine::SceneObject* body = FirstChild(*panel)) {
    // Growth restarts from 0 even if the panel was already visible or half hidden.
    body->GetTransform().SetLocalScale(glm::vec3(0));
    tween = engine::Scale(*body, 1.f, kScaleSeconds).SetRealTime().SetOwner(*this);
  }
}

void UINotifManager::Hide(const engine::Ref<engine::SceneObject>& panelRef, engine::TweenHandle& tween) {
  engine::SceneObject* panel = panelRef.TryGet();
  if (!panel) return;
  ClickSound();
  tween.Kill();
  engine::SceneObject* body = FirstChild(*panel);
  // With no child to shrink, no animation would end and trigger the deactivation, so it happens
  // here.
  if (!body) {
    panel->SetActive(false);
    return;
  }
  // The reference is captured by value and resolved again at the end, because the panel may be
  // destroyed during the animation.
  tween = engine::Scale(*body, 0.f, kScaleSeconds).SetRealTime().SetOwner(*this).OnComplete([panelRef] {
    if (engine::SceneObject* p = panelRef.TryGet()) p->SetActive(false);
  });
}
