/*
 * Judges whether a display item is short of stars, locked or unlocked, switches its badges to
 * match, and carries a tap through to a toast, a purchase, an ad or wearing. The first frame hooks
 * the button and makes the first judgement; zone entry and exit then open and close `canClick`.
 * Both ways of paying end in a callback that calls Unlock and then Equip, which reports through
 * ItemEvent.
 */
#include "salon/booths/clothing_display_item.h"

#include <memory>

#include <glm/vec4.hpp>

#include "ads/my_simple_ad_controller.h"
#include "character/game_manager.h"
#include "character/user_data_service.h"
#include "engine/core/log.h"
#include "engine/render/outline.h"
#include "events/item_event.h"
#include "salon/ui/ui_manager.h"
#include "services/ga_manager.h"

namespace {

constexpr float kToastSeconds = 1;
constexpr const char* kAdPlacement = "claim_item";

bool TestMode() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->testMode;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

void Toast(NotifiType type) {
  if (UIManager* ui = UIManager::Instance()) ui->ShowNotifi(type, kToastSeconds);
}

}  // namespace

// The profile's key for this item: CheckUnlock looks up the same string that OnClick passes to
// TryUnlockItem, so both must build it here.
std::string ClothingDisplayItem::itemName() const {
  return std::string(ItemTypeName(itemType)) + itemId;
}

bool ClothingDisplayItem::StarsShort() const {
  return !TestMode() && UserDataService::GetStar() < starsRequired;
}

void ClothingDisplayItem::SetOutline(bool on) {
  engine::SceneObject* o = newOutLine.TryGet();
  if (!o) return;
  // An object with an Outline component stays active and only the component is switched; without
  // one the whole object is.
  if (auto* outline = o->GetComponent<engine::Outline>()) outline->SetEnabled(on);
  else o->SetActive(on);
}

void ClothingDisplayItem::ShowOutLine() {
  canClick = true;
  if (!StarsShort()) SetOutline(true);
}

void ClothingDisplayItem::HideOutLine() {
  SetOutline(false);
  canClick = false;
}

void ClothingDisplayItem::Unlock() {
  SetShown(unlockBtn, false);
  SetShown(adsUnlockBtn, false);
  if (engine::Button* b = onclickBtn.TryGet()) b->Owner().SetActive(false);
  unlock = true;
}

void ClothingDisplayItem::ShowStarBadge(bool shown) {
  SetShown(starRequiredObj, shown);
  if (shown)
    if (engine::Text* t = starRequiredTxt.TryGet()) t->SetText(std::to_string(starsRequired));
  if (engine::Button* b = onclickBtn.TryGet()) b->Owner().SetActive(shown);
}

void ClothingDisplayItem::CheckUnlock() {
  if (StarsShort()) {
    ShowStarBadge(true);
    return;
  }
  if (UserDataService::CheckUnlock(itemName()) || unlockBy == UnlockBy::Free || TestMode()) {
    Unlock();
    return;
  }
  // Still locked: the button shows for any unlock way, but only Gold and Ads have a badge to go
  // with it.
  if (engine::Button* b = onclickBtn.TryGet()) b->Owner().SetActive(true);
  SetShown(unlockBtn, unlockBy == UnlockBy::Gold);
  SetShown(adsUnlockBtn, unlockBy == UnlockBy::Ads);
}

engine::Routine ClothingDisplayItem::OnFirstFrame() {
  if (engine::Button* b = onclickBtn.TryGet()) b->onClick.Add(this, [this] { OnClick(); });
  // Set before the call below, which would otherwise return at its guard and leave the item
  // unjudged.
  firstFrameDone_ = true;
  OnEnabled();
  co_return;
}

// The first enable comes as the component is added, before its kind, price and unlock way are
// set; judging it then would unlock a Gold item as Free for good. So the state is first judged on
// the first frame, which every first enable is followed by, and on every enable after that.
void ClothingDisplayItem::OnEnabled() {
  if (!firstFrameDone_) return;
  // The order matters: with enough stars this switches the button off, and CheckUnlock switches it
  // on again if the item is still locked.
  ShowStarBadge(StarsShort());
  CheckUnlock();
}

void ClothingDisplayItem::Equip() const {
  ItemEvent::EquipItem(icon.texture ? std::make_shared<const engine::Sprite>(icon) : nullptr, itemType, itemId,
                       true, glm::vec4(0), 0);
}

void ClothingDisplayItem::OnClick() {
  if (StarsShort()) {
    Toast(NotifiType::NeedMoreStarsToUnlock);
    return;
  }
  if (!canClick) return;
  if (unlock) {
    Equip();
    return;
  }
  const std::string name = itemName();
  // The callbacks may run after the item is gone, so they hold a Ref and look it up again.
  const engine::Ref<ClothingDisplayItem> self(this);
  switch (unlockBy) {
    case UnlockBy::Gold: {
      const int cost = price;
      UserDataService::TryUnlockItem(cost, name, [self, cost, name] {
        ClothingDisplayItem* item = self.TryGet();
        if (!item) return;
        item->Unlock();
        item->Equip();
        Kestal::GAManager::VirtualCurrencySpent("gold", cost, name);
        Kestal::GAManager::LogEvent("unlock_item_by_gold", "item_name", name);
      });
      return;
    }
    case UnlockBy::LuckyBox:
      Toast(NotifiType::GetItemFormGiftBox);
      return;
    default:
      break;
  }
  engine::log::Info("click");
  if (unlockBy != UnlockBy::Ads) return;
  MySimpleAdController::MyShowRewardedAd(
      kAdPlacement,
      [self, name] {
        // The ad is the payment, so the cost is 0. The unlock is requested even if the item is
        // gone; only its badges and wearing need it alive.
        UserDataService::TryUnlockItem(0, name, [self] {
          if (ClothingDisplayItem* item = self.TryGet()) {
            item->Unlock();
            item->Equip();
          }
        });
        Kestal::GAManager::LogEvent("unlock_item_by_ads", "item_name", name);
      },
      {}, [name] { engine::log::Info("AdsManager - Additional failed to claim item {}", name); });
}
