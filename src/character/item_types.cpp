/*
 * Converts item kinds to and from their names, and stores them in JSON by name, with the number as
 * the fallback.
 */
#include "character/item_types.h"

namespace {
// Indexed by the enum's number, so the order must follow ItemType: "Pant" is at index 16, as
// ItemType::Pant is 16. A name put in the wrong place would make stored kinds read as others.
constexpr std::string_view kNames[kItemTypeCount] = {
    "Glasses", "Wing", "Scarf", "Necklace", "Band", "Bow", "Headphone", "Earing", "Bracelet",
    "Wallet", "Purse", "Crossbody", "Shoulderbag", "Backpack", "Shirt", "Dress", "Pant", "Skirt",
    "Hair", "Hat", "Emotion", "Shoes", "Handhold", "Belt", "Bigbow", "FullOutfit", "Beard", "Skin"};
}  // namespace

std::string_view ItemTypeName(ItemType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kItemTypeCount ? kNames[i] : std::string_view{};
}

std::optional<ItemType> ItemTypeNamed(std::string_view name) {
  for (int i = 0; i < kItemTypeCount; ++i)
    if (kNames[i] == name) return static_cast<ItemType>(i);
  return std::nullopt;
}

void StrutToJson(engine::json::Json& out, const ItemType& type) {
  const std::string_view name = ItemTypeName(type);
  // A value outside the enum has no name and is written as its number, which reading then refuses.
  out = name.empty() ? engine::json::Json(static_cast<int>(type))
                     : engine::json::Json(std::string(name));
}

void StrutFromJson(const engine::json::Json& in, ItemType& type,
                   const engine::json::Context& ctx) {
  if (in.is_string()) {
    if (auto named = ItemTypeNamed(in.get_ref<const std::string&>())) {
      type = *named;
      return;
    }
    ctx.Expected("an item kind (Glasses .. Skin)", in);
  }
  // Starts out of range, so only a number actually read can pass the check below.
  int value = -1;
  engine::json::ReadValue(in, value, ctx);
  if (value < 0 || value >= kItemTypeCount) ctx.Expected("an item kind (Glasses .. Skin)", in);
  type = static_cast<ItemType>(value);
}
