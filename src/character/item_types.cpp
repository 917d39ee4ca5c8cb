#include "character/item_types.h"

namespace {
constexpr std::string_view kNames[kItemTypeCount] = {
    "Glasses", "Wing", "Scarf", "Necklace", "Band", "Bow", "Headphone", "Earing", "Bracelet",
    "Wallet", "Purse", "Crossbody", "Shoulderbag", "Backpack", "Shirt", "Dress", "Pant", "Skirt",
    "Hair", "Hat", "Emotion", "Shoes", "Handhold", "Belt", "Bigbow", "FullOutfit", "Beard", "Skin"};
}  // namespace

std::string_view ItemTypeName(ItemType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kItemTypeCount ? kNames[i] : std::string_view{};
}
