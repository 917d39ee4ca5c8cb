/*
 * Finds panels by UIType and drives their scale and active state. Button clicks and the screen
 * sets end in ShowUI or HideUI, which share one tween per entry, so a new call takes over from the
 * running one. An entry is deactivated when its shrink completes. Toasts go their own way, with a
 * delayed call and no stored tween.
 */
#include "salon/ui/ui_manager.h"

#include <algorithm>

#include "character/user_data_service.h"
#include "salon/booster/booster_manager.h"

namespace {

bool Contains(const std::vector<UIType>& set, UIType type) {
  return std::find(set.begin(), set.end(), type) != set.end();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.TryGet()) o->SetActive(active);
}

}  // namespace

engine::Routine UIManager::OnFirstFrame() {
  for (const auto& entry : UI.dicts) {
    if (!entry) continue;
    const UIType type = entry->Key;
    // The lambdas capture the key and look the entry up on each click. With a repeated key, the
    // later entry's buttons therefore act on the first entry.
    for (const auto& button : entry->Value.showBtn)
      if (button) button->onClick.Add(this, [this, type] { ShowUI(type, kButtonAnimSeconds, false); });
    for (const auto& button : entry->Value.hideBtn)
      if (button) button->onClick.Add(this, [this, type] { HideUI(type, kButtonAnimSeconds); });
  }
  return {};
}

// The first entry of `type` whose object is there; the registered table may repeat a key, and
// then the first one wins, as everywhere in the table.
UIManager::UIInfor* UIManager::Find(UIType type) {
  const int index = UI.IndexOf(type);
  if (index < 0) return nullptr;
  UIInfor& entry = UI.dicts[index]->Value;
  return entry.UI ? &entry : nullptr;
}

const UIManager::UIInfor* UIManager::Find(UIType type) const { return const_cast<UIManager*>(this)->Find(type); }

void UIManager::ShowUI(UIType popupType, float showTime, bool hideIfActiveSelf) {
  UIInfor* entry = Find(popupType);
  if (!entry) return;
  engine::SceneObject& object = *entry->UI;
  // An entry that is still shrinking is active too, so a toggle during a hide starts the hide
  // again instead of showing the entry.
  if (object.ActiveSelf() && hideIfActiveSelf) {
    HideUI(popupType, showTime);
    return;
  }
  SetActive(entry->blackPanel, true);
  object.SetActive(true);
  entry->tween.Kill();
  entry->tween = engine::Scale(object, 1.f, showTime).SetRealTime().SetOwner(*this);
}

void UIManager::ShowUI(const std::vector<UIType>& types, float showTime, bool hideIfActiveSelf) {
  for (UIType type : types) ShowUI(type, showTime, hideIfActiveSelf);
}

void UIManager::ShowUIAfterTime(UIType popupType, float time, float animTime) {
  engine::DelayedCall(*this, time, [this, popupType, animTime] { ShowUI(popupType, animTime, false); })
      .SetRealTime();
}

void UIManager::HideUI(UIType popupType, float hideTime, std::function<void()> callback) {
  UIInfor* entry = Find(popupType);
  if (!entry) return;
  entry->tween.Kill();
  // The handle is stored before the completion is attached: a hide of length 0 completes as the
  // completion is attached, and its callback may already show or hide this entry again.
  const engine::TweenHandle tween = engine::Scale(*entry->UI, 0.f, hideTime).SetRealTime().SetOwner(*this);
  entry->tween = tween;
  // Deactivation comes before the callback, so a callback that shows this same entry is not undone
  // by it.
  tween.OnComplete([object = entry->UI, backdrop = entry->blackPanel, callback = std::move(callback)] {
    SetActive(object, false);
    SetActive(backdrop, false);
    if (callback) callback();
  });
}

void UIManager::HideUI(const std::vector<UIType>& types, float hideTime) {
  for (UIType type : types) HideUI(type, hideTime);
}

void UIManager::ShowSet(const std::vector<UIType>& set) {
  // The keys are copied first, so showing and hiding do not run inside a walk over the table. A
  // type in the set that has no entry is not reached.
  std::vector<UIType> registered;
  for (const auto& entry : UI.dicts)
    if (entry) registered.push_back(entry->Key);
  for (UIType type : registered) {
    if (Contains(set, type)) ShowUI(type, 0, false);
    else HideUI(type, 0);
  }
}

void UIManager::ShowCatwalkUI() { ShowSet(catWalkUI); }

void UIManager::ShowWaittingRoomUI() { ShowSet(waittingRoomUI); }

void UIManager::ShowRoomUI() {
  if (UserDataService::GetPlayCount() == 0) {
    ShowSet(tutRoomUI);
    return;
  }
  // With the booster type gone from the set, ShowSet takes its hide branch for a registered
  // booster entry.
  if (!BoosterManager::Instance()) std::erase(roomUI, UIType::GetBooster);
  ShowSet(roomUI);
}

bool UIManager::CheckUIShow(const std::vector<UIType>& types) const {
  return std::any_of(types.begin(), types.end(), [this](UIType type) {
    const UIInfor* entry = Find(type);
    return entry && entry->UI->ActiveSelf();
  });
}

void UIManager::ShowNotifi(NotifiType type, float hideTime) {
  const engine::Ref<engine::SceneObject> toast = notifications.GetValueByKey(type);
  if (!toast || toast->ActiveSelf()) return;
  toast->SetActive(true);
  engine::Scale(*toast, 1.f, kToastAnimSeconds).SetRealTime();
  // hideTime runs from the call, growth included: with 1 s the toast is full size at 0.25 s,
  // starts to shrink at 1 s and is inactive at 1.25 s. Calls for it before that are ignored.
  engine::DelayedCall(*this, hideTime, [toast] {
    if (!toast) return;
    engine::Scale(*toast, 0.f, kToastAnimSeconds).SetRealTime().OnComplete([toast] { SetActive(toast, false); });
  }).SetRealTime();
}
