#pragma once
// ItemInforSO: the item catalogue (tables/ItemInforSO.json): per item kind its entries with icon,
// unlock way, gold price and a score per theme group (5 perfect, 3 middle, 1 otherwise; a group
// missing from an entry scores 0), the shirt decals, item sets and the reward lists.
//
// Entry names carry a separator between the kind word and the two-character id ("Hair_30");
// the item name used everywhere else drops it ("Hair30", see EntryItemName). Lookups by id take
// the first entry, in list order, whose name contains the id anywhere, so with Hair_130 listed
// before Hair_30 a lookup of "30" finds Hair_130.
//
// Icons are sprites by address key ("art/icons/items/Hair/Hair30"), resolved on first ask: a
// picture that is missing leaves the icon empty and never stops the table from loading.
//
// Stored form: one list per kind under the field names below (some differ from the kind name:
// Earrings, Crossbodies, Pants, Bogbow); an entry reads
//   {"icon": "art/icons/items/Hair/Hair30", "itemName": "Hair_30", "unlockBy": 1, "price": 300,
//    "score": {"beach": 3, "gala": 5, ...}}
// with the score map in the order written. Loading fails (naming the key) on an entry name that is
// not its list's kind word, "_" and a two-character id, and on a name used twice in one list.
// Main thread only.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "character/item_types.h"
#include "character/sprite_by_key.h"
#include "engine/core/object.h"
#include "foundation/containers/dictionary_lite.h"

class ItemInforSO : public engine::Object {
 public:
  static constexpr char kSeparator = '_';

  struct ItemInfor {
    std::string icon;  // the icon's address key
    std::string itemName;
    UnlockBy unlockBy = UnlockBy::Free;
    int price = 0;
    DictionaryLite<std::string, int> score;  // theme group key -> score

    static auto Fields() {
      return std::tuple{JSON_FIELD(ItemInfor, icon), JSON_FIELD(ItemInfor, itemName),
                        JSON_FIELD(ItemInfor, unlockBy), JSON_FIELD(ItemInfor, price)};
    }
    friend void StrutToJson(engine::json::Json& out, const ItemInfor& entry);
    friend void StrutFromJson(const engine::json::Json& in, ItemInfor& entry,
                              const engine::json::Context& ctx);
  };
  struct DecalInfor {
    std::string iconSpr;  // address keys
    std::string texture;
    UnlockBy unlockBy = UnlockBy::Ads;
    int price = 0;
    static auto Fields() {
      return std::tuple{JSON_FIELD(DecalInfor, iconSpr), JSON_FIELD(DecalInfor, texture),
                        JSON_FIELD(DecalInfor, unlockBy), JSON_FIELD(DecalInfor, price)};
    }
  };
  struct Set {
    UnlockBy unlockBy = UnlockBy::Free;
    int price = 0;
    std::vector<std::string> itemName;
    static auto Fields() {
      return std::tuple{JSON_FIELD(Set, unlockBy), JSON_FIELD(Set, price),
                        JSON_FIELD(Set, itemName)};
    }
  };

  std::string PATH;  // not read
  std::vector<ItemInfor> Glasses, Wing, Scarf, Necklace, Band, Bow, Headphone, Earrings, Bracelet,
      Wallet, Purse, Crossbodies, Shoulderbag, Backpack, Shirt, Dress, Pants, Skirt, Hair, Hat,
      Emotion, Shoes, Handhold, Belt, Bogbow, Beard, FullOutfit;
  DictionaryLite<std::string, std::vector<DecalInfor>> decals;  // shirt decals by name
  std::vector<Set> set;                                         // not read
  std::vector<std::string> dailyRewardItems, onlineRewardItems, luckyBoxItem;  // not read
  DictionaryLite<std::string, int> limitedStarItem;                            // item -> stars it needs

  // The kind's list; for Skin (and any value that is no kind) an empty list.
  const std::vector<ItemInfor>& CLI(ItemType itemType) const;
  // The same list to change; null for Skin.
  std::vector<ItemInfor>* MutableList(ItemType itemType);
  // The first entry of the kind whose name contains `itemId`, or null.
  const ItemInfor* Find(ItemType itemType, const std::string& itemId) const;
  // The icon of that entry; null when there is no entry, no icon key or no picture yet.
  std::shared_ptr<const engine::Sprite> GetIcon(ItemType itemType, const std::string& itemId) const;

  // "Hair_30" -> "Hair30": the character at length - 3 removed (shorter names stay as they are).
  static std::string EntryItemName(const std::string& entryName);
  // The two-character id at the end of a name ("30"); the whole name when shorter.
  static std::string IdOf(const std::string& name);

  void OnLoaded() const;

  static auto Fields() {
    using S = ItemInforSO;
    return std::tuple{JSON_FIELD(S, PATH),
                      JSON_FIELD(S, Glasses),
                      JSON_FIELD(S, Wing),
                      JSON_FIELD(S, Scarf),
                      JSON_FIELD(S, Necklace),
                      JSON_FIELD(S, Band),
                      JSON_FIELD(S, Bow),
                      JSON_FIELD(S, Headphone),
                      JSON_FIELD(S, Earrings),
                      JSON_FIELD(S, Bracelet),
                      JSON_FIELD(S, Wallet),
                      JSON_FIELD(S, Purse),
                      JSON_FIELD(S, Crossbodies),
                      JSON_FIELD(S, Shoulderbag),
                      JSON_FIELD(S, Backpack),
                      JSON_FIELD(S, Shirt),
                      JSON_FIELD(S, Dress),
                      JSON_FIELD(S, Pants),
                      JSON_FIELD(S, Skirt),
                      JSON_FIELD(S, Hair),
                      JSON_FIELD(S, Hat),
                      JSON_FIELD(S, Emotion),
                      JSON_FIELD(S, Shoes),
                      JSON_FIELD(S, Handhold),
                      JSON_FIELD(S, Belt),
                      JSON_FIELD(S, Bogbow),
                      JSON_FIELD(S, Beard),
                      JSON_FIELD(S, FullOutfit),
                      JSON_FIELD(S, decals),
                      JSON_FIELD(S, set),
                      JSON_FIELD(S, dailyRewardItems),
                      JSON_FIELD(S, onlineRewardItems),
                      JSON_FIELD(S, luckyBoxItem),
                      JSON_FIELD(S, limitedStarItem)};
  }

 private:
  SpriteByKey icons_;
};
