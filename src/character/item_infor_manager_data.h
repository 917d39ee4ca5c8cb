#pragma once
// The item catalogue manager's editor data: theme groups, the item slots and the slot sets of
// each main kind, and the basic-theme sets (tables/ItemInforManager.json; the table's "about"
// says how its slots and sets were chosen).
//
// Check() throws std::runtime_error naming the key when: a slot is missing, has no kinds, holds
// Skin or a kind twice, or shares a kind with another item slot; a set slot or a basic-theme slot
// has the kinds of no item slot (the stylist could not find its perfect items); a theme is listed
// in two groups; a basic-theme set is keyed by no group, or lists no item for a slot, an item of
// a kind its slot does not hold, or an item whose name is not kind, "_" and its id.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "character/item_slot.h"
#include "engine/core/object.h"
#include "foundation/containers/dictionary_lite.h"

struct ItemInforManagerData {
  using SlotItems = DictionaryLite<ItemSlotRef, std::vector<ItemSlotInfor>>;

  DictionaryLite<std::string, std::vector<std::string>> themeGroup;  // group key -> theme names
  SlotItems itemSlots;  // the slots; per slot the perfect items of the round (none stored)
  DictionaryLite<std::string, SlotItems> itemInBasicTheme;  // group key -> slot -> items to put on
  std::vector<ItemSlotRef> defaultSet, newDressSet, newShirtSet, newFullOutfitSet;

  // The first item slot whose kinds equal `slot`'s, or null.
  const ItemSlotRef* MatchingItemSlot(const ItemSlot& slot) const;
  void Check() const;

  static auto Fields() {
    using D = ItemInforManagerData;
    return std::tuple{JSON_FIELD(D, themeGroup),       JSON_FIELD(D, itemSlots),
                      JSON_FIELD(D, itemInBasicTheme), JSON_FIELD(D, defaultSet),
                      JSON_FIELD(D, newDressSet),      JSON_FIELD(D, newShirtSet),
                      JSON_FIELD(D, newFullOutfitSet)};
  }
};

// The table as loaded by name "ItemInforManager".
class ItemInforManagerTable : public engine::Object, public ItemInforManagerData {
 public:
  void OnLoaded() const { Check(); }
};
