/*
 * Finds an item's kind by searching for the shortened item name inside each kind name, not the
 * other way round. A rest longer than every kind name therefore matches nothing and gives Glasses.
 */
#include "character/quick_action.h"

#include <algorithm>
#include <cctype>

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

ItemType QuickAction::ConvertItemNameToItemType(std::string_view itemName) {
  const std::string_view rest = itemName.substr(0, itemName.size() > 2 ? itemName.size() - 2 : 0);
  for (int i = 0; i < kItemTypeCount; ++i) {
    const auto type = static_cast<ItemType>(i);
    if (ContainsIgnoringCase(ItemTypeName(type), rest)) return type;
  }
  return ItemType::Glasses;
}
