#pragma once
// ItemSlot: a group of item kinds that one outfit fills with one item (a slot {Pant, Skirt} takes
// a pant or a skirt). Slots are map keys by identity: they are held through shared_ptr, and two
// slots with the same kinds are still two keys. EqualsContent compares kinds, in order.
// ItemSlotInfor: one catalogue entry as a slot holds it.
//
// Stored forms: {"itemTypes": ["Pant", "Skirt"]} and
// {"itemType": "Hair", "itemName": "Hair_30", "itemId": "30"}.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "character/item_types.h"

struct ItemSlot {
  std::vector<ItemType> itemTypes;

  bool Holds(ItemType type) const {
    for (ItemType t : itemTypes)
      if (t == type) return true;
    return false;
  }
  bool EqualsContent(const ItemSlot* other) const { return other && other->itemTypes == itemTypes; }
  static auto Fields() { return std::tuple{JSON_FIELD(ItemSlot, itemTypes)}; }
};

using ItemSlotRef = std::shared_ptr<ItemSlot>;

struct ItemSlotInfor {
  ItemType itemType = ItemType::Glasses;
  std::string itemName;  // the catalogue entry's name, with its separator
  std::string itemId;    // its last two characters

  ItemSlotInfor() = default;
  ItemSlotInfor(ItemType type, std::string name, std::string id)
      : itemType(type), itemName(std::move(name)), itemId(std::move(id)) {}
  static auto Fields() {
    return std::tuple{JSON_FIELD(ItemSlotInfor, itemType), JSON_FIELD(ItemSlotInfor, itemName),
                      JSON_FIELD(ItemSlotInfor, itemId)};
  }
};
