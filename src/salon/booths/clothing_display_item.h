#pragma once
// ClothingDisplayItem: one item on display in the salon, on a mannequin or a stand, with its price,
// ad or star badge. Standing in its booth's zone outlines it and makes it tappable; a tap tries it
// on, or unlocks it first as its unlock way says. Bots walk to display items to take clothes.
// Main thread.
//
// Star check first: short of `starsRequired` (test mode off), the star badge shows and a tap only
// toasts. Then an owned or Free item (or any, in test mode) is unlocked: no badge, a tap in the zone
// wears it. A Gold item pays through the profile (too little gold raises the gold offer and leaves
// it locked), an Ads item unlocks after a rewarded "claim_item" ad, a LuckyBox item only toasts;
// Event and reward-ladder items do nothing. Taps outside the booth's zone do nothing.

#include <string>

#include "character/item_types.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

class ClothingDisplayItem : public engine::Component {
 public:
  engine::Sprite icon;
  ItemType itemType = ItemType::Shirt;
  std::string itemId;
  engine::Ref<engine::SceneObject> newOutLine;  // the item's outline (its front outline switched)
  UnlockBy unlockBy = UnlockBy::Free;
  int price = 0;
  int starsRequired = 0;
  engine::Ref<engine::Button> onclickBtn;  // on the item's canvas
  engine::Ref<engine::SceneObject> unlockBtn, adsUnlockBtn;  // the gold and ad badges
  engine::Ref<engine::Text> priceTxt, itemNameTxt;
  engine::Ref<engine::SceneObject> itemNameObj, starRequiredObj;
  engine::Ref<engine::Text> starRequiredTxt;

  ItemType iType() const { return itemType; }
  const std::string& iId() const { return itemId; }
  std::string itemName() const;
  UnlockBy ulBy() const { return unlockBy; }
  int _price() const { return price; }
  bool CanClick() const { return canClick; }
  bool Unlocked() const { return unlock; }

  void ShowOutLine();
  void HideOutLine();
  void Unlock();
  void OnClick();

  engine::Routine OnFirstFrame() override;
  void OnEnabled() override;

 private:
  void CheckUnlock();
  bool StarsShort() const;
  void SetOutline(bool on);
  void ShowStarBadge(bool shown);  // with the canvas button
  void Equip() const;
  bool canClick = false;
  bool unlock = false;
  bool firstFrameDone_ = false;
};

// Marks a display item's canvas: its badges and the button that taps it.
class CDICanvas : public engine::Component {};
