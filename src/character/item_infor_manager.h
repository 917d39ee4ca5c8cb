#pragma once
// ItemInforManager: the game scene's answers about items for the round's theme. It registers
// the ItemEventRS hooks when created (score, decal, price, perfect item, icon, in that order) and
// removes them when destroyed; in between it listens to GamePlayEvent, also while disabled.
//
// Each theme draw (RandomTheme) lists, per item slot, the catalogue entries of its kinds that
// score exactly 5 for the theme's group, and, while the profile's basic themes are not completed,
// takes the group's basic-theme set. The stylist dresses the player from these lists: the whole
// basic-theme set first, then empty slots and then slots whose worn item is not perfect, until
// one use has put on `itemsToUse` items (the basic-theme set is not limited). Each item it puts
// on is an ItemEvent EquipItem (playerAct true, colour 0 with index 0), raised synchronously.
//
// The theme group of the round is the first group listing the theme; a theme in no group scores
// 0 everywhere, has no perfect item and no basic-theme set. A missing catalogue answers as an
// empty one. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/item_infor_manager_data.h"
#include "character/item_infor_so.h"
#include "engine/engine.h"
#include "events/game_play_event.h"

class ItemInforManager : public engine::Component, public ItemInforManagerData {
 public:
  // A worn item as the stylist sees it.
  struct WornItem {
    ItemType itemType = ItemType::Glasses;
    int score = 0;
  };
  static constexpr int kPerfectScore = 5;
  static constexpr int kItemsToUse = 2;
  // Without a catalogue price the price hook answers this.
  static constexpr int kDefaultPrice = 500;

  engine::Ref<ItemInforSO> itemScoreData;
  engine::Ref<engine::Object> decalSystem;      // asked through DecalListLoader when it is one
  std::vector<ItemSlotRef> slots;               // the keys of itemSlots, taken at the first frame
  std::vector<ItemSlotRef> emptySlot, badSlot;  // the stylist's work lists
  std::string themeName;
  int itemsToUse = kItemsToUse;
  int countSelectedItem = 0;

  // Takes the catalogue and this manager's editor data from the tables "ItemInforSO" and
  // "ItemInforManager". False, leaving both as they were, when either cannot be read (the store
  // has logged why).
  bool LoadContent(engine::AssetStore& store);
  void SetData(const ItemInforManagerData& data) {
    static_cast<ItemInforManagerData&>(*this) = data;
  }

  void OnCreated() override;
  void OnDestroyed() override;
  engine::Routine OnFirstFrame() override;
  void OnBusEvent(const GamePlayEvent& e);

  // The hooks.
  int GetScore(ItemType itemType, const std::string& itemId) const;
  bool ItemDecal(const std::string& itemName) const;
  int GetItemPrice(const std::string& itemName) const;
  std::string GetPefectItemName() const;
  std::shared_ptr<const engine::Sprite> GetIcon(ItemType itemType, const std::string& itemId) const;

  // The round's theme group key; nothing when no group lists the theme.
  std::optional<std::string> ThemeGroup() const;
  // The theme draw: perfect items and basic-theme set for `name`.
  void DrawTheme(const std::string& name);
  // The basic-theme set of the round, or null.
  const SlotItems* CurrentBasicSet() const {
    return itemInBasicTheme_ ? &*itemInBasicTheme_ : nullptr;
  }

  // The first slot of `slots` that holds the kind, or null.
  ItemSlotRef GetItemSlot(ItemType itemType) const;
  // The perfect items of the first item slot with the same kinds as `slot`; null (logged) when
  // there is none.
  const std::vector<ItemSlotInfor>* GetItemSlotInfor(const ItemSlotRef& slot) const;
  // n - 7 for Dress, n - 5 for FullOutfit, n - 3 for any other main kind, n being the number of
  // item slots with a perfect item.
  int ItemCount(ItemType mainItemType) const;
  // Dress, Shirt or, when FullOutfit's slot has a perfect item, FullOutfit, uniformly.
  ItemType RandomMainItemType() const;
  // Fills emptySlot and badSlot from the main kind's slot set.
  void SlotCheck(const std::vector<WornItem>& currentItemsEquip, ItemType mainItemType,
                 int emoScore, const std::vector<ItemType>& itemTypeInBasicTheme);
  void StylistEquipItem(const std::vector<WornItem>& currentItemsEquip, ItemType mainItemType,
                        int emoScore);

 private:
  const std::vector<ItemSlotRef>& SetFor(ItemType mainItemType) const;
  void Equip(ItemType itemType, const std::string& itemId) const;
  void RandomUse(const ItemSlotRef& slot);
  // Takes slots in order, skipping those without perfect items, until the use is full.
  void FillSlots(const std::vector<ItemSlotRef>& candidates);

  std::optional<SlotItems> itemInBasicTheme_;
  std::array<int, 5> hooks_{};
};
