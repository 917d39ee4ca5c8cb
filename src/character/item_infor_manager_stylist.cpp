// The stylist: the main kind's slot set checked against what is worn, then the basic-theme set,
// empty slots and slots whose worn item is not perfect filled with perfect items.
#include <algorithm>

#include "character/item_infor_manager.h"
#include "character/user_data_service.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "events/item_event.h"

namespace {

// Tells whether at least one of the worn kinds fits the slot; scores play no part.
bool IsWorn(const std::vector<ItemType>& worn, const ItemSlot& slot) {
  return std::any_of(worn.begin(), worn.end(), [&](ItemType t) { return slot.Holds(t); });
}

// The first worn item whose kind the slot holds, or null.
const ItemInforManager::WornItem* FirstIn(const std::vector<ItemInforManager::WornItem>& items,
                                          const ItemSlot& slot) {
  for (const auto& item : items)
    if (slot.Holds(item.itemType)) return &item;
  return nullptr;
}

std::vector<ItemType> KindsOf(const std::vector<ItemInforManager::WornItem>& items) {
  std::vector<ItemType> kinds;
  for (const auto& item : items) kinds.push_back(item.itemType);
  return kinds;
}

}  // namespace

// Picks Dress or Shirt, and FullOutfit as a third choice only when its slot has perfect items to
// offer.
ItemType ItemInforManager::RandomMainItemType() const {
  const std::vector<ItemSlotInfor>* full = nullptr;
  if (ItemSlotRef slot = GetItemSlot(ItemType::FullOutfit)) full = GetItemSlotInfor(slot);
  // FullOutfit stands last in kMain, so drawing from two choices instead of three leaves it out.
  const int choices = full && !full->empty() ? 3 : 2;
  constexpr ItemType kMain[] = {ItemType::Dress, ItemType::Shirt, ItemType::FullOutfit};
  return kMain[engine::Random::Shared().Range(0, choices)];
}

// Any kind other than FullOutfit and Dress gets the shirt set, so a caller must settle an
// undecided main kind before asking.
const std::vector<ItemSlotRef>& ItemInforManager::SetFor(ItemType mainItemType) const {
  if (mainItemType == ItemType::FullOutfit) return newFullOutfitSet;
  if (mainItemType == ItemType::Dress) return newDressSet;
  return newShirtSet;
}

// Sorts the slots of the main kind's set into emptySlot and badSlot, replacing the results of the
// previous call. A slot that is filled well enough lands in neither list.
void ItemInforManager::SlotCheck(const std::vector<WornItem>& currentItemsEquip,
                                 ItemType mainItemType, int emoScore,
                                 const std::vector<ItemType>& itemTypeInBasicTheme) {
  emptySlot.clear();
  badSlot.clear();
  std::vector<ItemType> worn = KindsOf(currentItemsEquip);
  worn.insert(worn.end(), itemTypeInBasicTheme.begin(), itemTypeInBasicTheme.end());
  for (const ItemSlotRef& slot : SetFor(mainItemType)) {
    if (!slot) continue;
    // The emotion slot is judged by emoScore alone, whatever the worn list says: 0 is empty, 1 to
    // 4 is bad, and 5 leaves the slot as it is.
    if (slot->Holds(ItemType::Emotion)) {
      if (emoScore == 0)
        emptySlot.push_back(slot);
      else if (emoScore >= 1 && emoScore <= 4)
        badSlot.push_back(slot);
      continue;
    }
    if (!IsWorn(worn, *slot)) {
      emptySlot.push_back(slot);
      continue;
    }
    // Kinds that came only from the basic-theme list leave the slot neither empty nor bad.
    if (const WornItem* first = FirstIn(currentItemsEquip, *slot);
        first && first->score != kPerfectScore)
      badSlot.push_back(slot);
  }
}

// Runs in three passes that share countSelectedItem: basic-theme items, then empty slots, then bad
// slots. Basic-theme items count towards itemsToUse but are not held back by it; were itemsToUse 3
// and two basic items put on, one slot could still be filled.
void ItemInforManager::StylistEquipItem(const std::vector<WornItem>& currentItemsEquip,
                                        ItemType mainItemType, int emoScore) {
  countSelectedItem = 0;
  std::vector<ItemType> basic;
  if (!UserDataService::HasCompletedBasicThemes() && itemInBasicTheme_) {
    for (const auto& e : itemInBasicTheme_->dicts) {
      if (!e || !e->Key || e->Value.empty()) continue;
      const ItemSlot& slot = *e->Key;
      const WornItem* first = FirstIn(currentItemsEquip, slot);
      // A perfect item stays on, and its slot uses up none of the count.
      if (first && first->score == kPerfectScore) continue;
      const ItemSlotInfor& item = e->Value.front();
      Equip(item.itemType, item.itemId);
      basic.push_back(item.itemType);
      // A basic-theme dress or full outfit decides which slot set is checked below, overriding the
      // caller's main kind; the last such entry wins.
      if (slot.Holds(ItemType::Dress))
        mainItemType = ItemType::Dress;
      else if (slot.Holds(ItemType::FullOutfit))
        mainItemType = ItemType::FullOutfit;
      ++countSelectedItem;
    }
  }
  // Skin as main kind means that none is decided. This has to come after the basic themes, which
  // may decide it, and before SlotCheck, which would take the shirt set for Skin.
  if (mainItemType == ItemType::Skin) mainItemType = RandomMainItemType();
  SlotCheck(currentItemsEquip, mainItemType, emoScore, basic);
  if (!emptySlot.empty() && countSelectedItem < itemsToUse) {
    engine::log::Info("ItemInforManager - new equip");
    FillSlots(emptySlot);
  }
  // Bad slots come second, so they only get what the empty slots left of itemsToUse.
  if (!badSlot.empty() && countSelectedItem < itemsToUse) {
    engine::log::Info("ItemInforManager - switch item");
    FillSlots(badSlot);
  }
}

// Takes candidates in list order until itemsToUse is reached; a slot without perfect items is
// passed over and costs nothing.
void ItemInforManager::FillSlots(const std::vector<ItemSlotRef>& candidates) {
  // The slots are settled and counted before the first item is put on. The parameter is the
  // emptySlot or badSlot member itself, while this local list shares ownership of its slots and
  // stays unchanged during the equip calls.
  std::vector<ItemSlotRef> taken;
  for (const ItemSlotRef& slot : candidates) {
    if (countSelectedItem >= itemsToUse) break;
    const std::vector<ItemSlotInfor>* perfect = GetItemSlotInfor(slot);
    if (!perfect || perfect->empty()) continue;
    taken.push_back(slot);
    ++countSelectedItem;
  }
  for (const ItemSlotRef& slot : taken) RandomUse(slot);
}

void ItemInforManager::RandomUse(const ItemSlotRef& slot) {
  engine::log::Info("ItemInforManager - {}", slot->itemTypes.size());
  const std::vector<ItemSlotInfor>* perfect = GetItemSlotInfor(slot);
  if (!perfect || perfect->empty()) return;
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(perfect->size()));
  // Copied out, so that Equip does not depend on the list staying as it is.
  const ItemSlotInfor item = (*perfect)[static_cast<std::size_t>(pick)];
  engine::log::Info("ItemInforManager - ---{}---", ItemTypeName(item.itemType));
  Equip(item.itemType, item.itemId);
}

// Changes no member here, which is why kinds put on from the basic theme reach SlotCheck through a
// list of their own.
void ItemInforManager::Equip(ItemType itemType, const std::string& itemId) const {
  ItemEvent::EquipItem(GetIcon(itemType, itemId), itemType, itemId, true, glm::vec4(0), 0);
}
