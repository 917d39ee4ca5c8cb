/*
 * Validates the stylist's table and stops at the first broken rule with an exception that names
 * the key. Slots are matched by the kinds they hold, so Check first proves that a kind belongs to
 * one item slot, and only then looks up the slots of the sets and basic themes among them. Theme
 * groups are likewise walked before the basic-theme sets keyed by them. The table itself is not
 * changed.
 */
#include "character/item_infor_manager_data.h"

#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "character/item_infor_so.h"

namespace {

[[noreturn]] void Fail(const std::string& at, const std::string& why) {
  throw std::runtime_error(at + ": " + why);
}

// Gives the kinds as they read in an error message, such as "{Pant, Skirt}"; a slot without kinds
// gives "{}".
std::string KindsText(const ItemSlot& slot) {
  std::string text;
  for (ItemType t : slot.itemTypes)
    text += (text.empty() ? "" : ", ") + std::string(ItemTypeName(t));
  return "{" + text + "}";
}

}  // namespace

// The kinds must agree in order too: {Skirt, Pant} does not match {Pant, Skirt}. The result points
// at the key inside the table's own entry, so it must not be kept beyond that entry.
const ItemSlotRef* ItemInforManagerData::MatchingItemSlot(const ItemSlot& slot) const {
  for (const auto& e : itemSlots.dicts)
    if (e && slot.EqualsContent(e->Key.get())) return &e->Key;
  return nullptr;
}

void ItemInforManagerData::Check() const {
  std::map<ItemType, std::size_t> owner;  // kind -> its item slot
  for (std::size_t i = 0; i < itemSlots.dicts.size(); ++i) {
    const std::string at = fmt::format("itemSlots.dicts[{}].Key", i);
    const auto& e = itemSlots.dicts[i];
    if (!e || !e->Key) Fail(at, "a slot is missing");
    if (e->Key->itemTypes.empty()) Fail(at, "the slot holds no kind");
    for (ItemType t : e->Key->itemTypes) {
      if (t == ItemType::Skin) Fail(at, "Skin is no item kind of a slot");
      // emplace leaves an existing entry alone, so it->second is the slot that had the kind first.
      // With slot 0 {Pant, Skirt} and slot 1 {Skirt}, Skirt fails at slot 1 and the message names
      // slot 0. A kind repeated within one slot is caught the same way.
      auto [it, fresh] = owner.emplace(t, i);
      if (!fresh) Fail(at, fmt::format("{} is already in slot {}", ItemTypeName(t), it->second));
    }
  }
  // Relies on the loop above having passed: item slots are known to be present and to hold at
  // least one kind, so an empty slot in a set can match none of them.
  const auto checkSlot = [&](const ItemSlotRef& slot, const std::string& at) {
    if (!slot) Fail(at, "a slot is missing");
    if (!MatchingItemSlot(*slot)) Fail(at, KindsText(*slot) + " are the kinds of no item slot");
  };
  const std::pair<const char*, const std::vector<ItemSlotRef>*> sets[] = {
      {"defaultSet", &defaultSet},
      {"newDressSet", &newDressSet},
      {"newShirtSet", &newShirtSet},
      {"newFullOutfitSet", &newFullOutfitSet}};
  for (const auto& [name, set] : sets)
    for (std::size_t i = 0; i < set->size(); ++i)
      checkSlot((*set)[i], fmt::format("{}[{}]", name, i));

  std::map<std::string, std::string> groupOf;  // theme -> group
  for (std::size_t i = 0; i < themeGroup.dicts.size(); ++i) {
    const auto& e = themeGroup.dicts[i];
    if (!e) continue;
    for (const std::string& theme : e->Value) {
      auto [it, fresh] = groupOf.emplace(theme, e->Key);
      // A theme repeated within its own group passes, since the stored group equals this key.
      if (!fresh && it->second != e->Key)
        Fail(fmt::format("themeGroup.dicts[{}]", i),
             fmt::format("\"{}\" is already in group \"{}\"", theme, it->second));
    }
  }

  for (std::size_t g = 0; g < itemInBasicTheme.dicts.size(); ++g) {
    const auto& group = itemInBasicTheme.dicts[g];
    if (!group) continue;
    const std::string at = fmt::format("itemInBasicTheme.dicts[{}]", g);
    if (!themeGroup.Contains(group->Key))
      Fail(at + ".Key", "\"" + group->Key + "\" is no theme group");
    for (std::size_t s = 0; s < group->Value.dicts.size(); ++s) {
      const auto& e = group->Value.dicts[s];
      const std::string slotAt = fmt::format("{}.Value.dicts[{}]", at, s);
      if (!e) Fail(slotAt, "a slot is missing");
      checkSlot(e->Key, slotAt + ".Key");
      if (e->Value.empty()) Fail(slotAt + ".Value", "no item to put on");
      for (std::size_t k = 0; k < e->Value.size(); ++k) {
        const ItemSlotInfor& item = e->Value[k];
        const std::string itemAt = fmt::format("{}.Value[{}]", slotAt, k);
        if (!e->Key->Holds(item.itemType))
          Fail(itemAt, fmt::format("{} is not a kind of {}", ItemTypeName(item.itemType),
                                   KindsText(*e->Key)));
        const std::string expected = fmt::format("{}{}{}", ItemTypeName(item.itemType),
                                                 ItemInforSO::kSeparator, item.itemId);
        // The id length is tested apart from the name, because the expected name is built from the
        // id: kind Hair with id "7" and name "Hair_7" would agree with itself.
        if (item.itemId.size() != 2 || item.itemName != expected)
          Fail(itemAt, fmt::format("\"{}\" with id \"{}\" should read {}{}<two-character id>",
                                   item.itemName, item.itemId, ItemTypeName(item.itemType),
                                   ItemInforSO::kSeparator));
      }
    }
  }
}
