#pragma once
// The kinds of things to wear, the genders of the rigs, and how a thing is unlocked.
// In content tables a kind is stored by its value name ("Hair"); reading also takes its number.

#include <optional>
#include <string_view>

#include "engine/core/json_record.h"

enum class ItemType : int {
  Glasses = 0, Wing = 1, Scarf = 2, Necklace = 3, Band = 4, Bow = 5, Headphone = 6, Earing = 7,
  Bracelet = 8, Wallet = 9, Purse = 10, Crossbody = 11, Shoulderbag = 12, Backpack = 13,
  Shirt = 14, Dress = 15, Pant = 16, Skirt = 17, Hair = 18, Hat = 19, Emotion = 20, Shoes = 21,
  Handhold = 22, Belt = 23, Bigbow = 24, FullOutfit = 25, Beard = 26, Skin = 27,
};
inline constexpr int kItemTypeCount = 28;

// The value name of a kind ("Hair"), used in item names and address keys.
std::string_view ItemTypeName(ItemType type);
// The kind of that exact value name; nothing for any other text.
std::optional<ItemType> ItemTypeNamed(std::string_view name);

void StrutToJson(engine::json::Json& out, const ItemType& type);
// Fails on a text that names no kind and on a number outside 0..27.
void StrutFromJson(const engine::json::Json& in, ItemType& type, const engine::json::Context& ctx);

enum class GenderType : int { None = 0, Male = 1, Female = 2, WeirdFemale = 3 };

enum class UnlockBy : int {
  Free = 0, Gold = 1, Ads = 2, Event = 3, DailyReward = 4, OnlineReward = 5, LuckyBox = 6,
};
