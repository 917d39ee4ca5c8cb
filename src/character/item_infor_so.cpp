/*
 * Ties each wearable kind to its catalogue list, and reads, writes, searches and checks the
 * entries. One table of member pointers drives the lookups: CLI and MutableList choose a list
 * through it, Find searches what CLI returns, and GetIcon resolves the entry Find returns.
 * OnLoaded walks the same table to check names, so the name helpers can count on a fixed ending.
 * An entry's score map is converted by hand next to its plain fields.
 */
#include "character/item_infor_so.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// The stored list of each kind, with its field name (Skin has none).
struct KindList {
  ItemType type;
  // A pointer to member, so one constant table serves whichever catalogue object it is applied to.
  std::vector<ItemInforSO::ItemInfor> ItemInforSO::*list;
  const char* field;
};
// A kind without a row here has an empty list, is found by no lookup and goes unchecked at load.
// The order of rows is free, since ListOf compares the kind and does not index.
constexpr KindList kLists[] = {
    {ItemType::Glasses, &ItemInforSO::Glasses, "Glasses"},
    {ItemType::Wing, &ItemInforSO::Wing, "Wing"},
    {ItemType::Scarf, &ItemInforSO::Scarf, "Scarf"},
    {ItemType::Necklace, &ItemInforSO::Necklace, "Necklace"},
    {ItemType::Band, &ItemInforSO::Band, "Band"},
    {ItemType::Bow, &ItemInforSO::Bow, "Bow"},
    {ItemType::Headphone, &ItemInforSO::Headphone, "Headphone"},
    {ItemType::Earing, &ItemInforSO::Earrings, "Earrings"},
    {ItemType::Bracelet, &ItemInforSO::Bracelet, "Bracelet"},
    {ItemType::Wallet, &ItemInforSO::Wallet, "Wallet"},
    {ItemType::Purse, &ItemInforSO::Purse, "Purse"},
    {ItemType::Crossbody, &ItemInforSO::Crossbodies, "Crossbodies"},
    {ItemType::Shoulderbag, &ItemInforSO::Shoulderbag, "Shoulderbag"},
    {ItemType::Backpack, &ItemInforSO::Backpack, "Backpack"},
    {ItemType::Shirt, &ItemInforSO::Shirt, "Shirt"},
    {ItemType::Dress, &ItemInforSO::Dress, "Dress"},
    {ItemType::Pant, &ItemInforSO::Pants, "Pants"},
    {ItemType::Skirt, &ItemInforSO::Skirt, "Skirt"},
    {ItemType::Hair, &ItemInforSO::Hair, "Hair"},
    {ItemType::Hat, &ItemInforSO::Hat, "Hat"},
    {ItemType::Emotion, &ItemInforSO::Emotion, "Emotion"},
    {ItemType::Shoes, &ItemInforSO::Shoes, "Shoes"},
    {ItemType::Handhold, &ItemInforSO::Handhold, "Handhold"},
    {ItemType::Belt, &ItemInforSO::Belt, "Belt"},
    {ItemType::Bigbow, &ItemInforSO::Bogbow, "Bogbow"},
    {ItemType::FullOutfit, &ItemInforSO::FullOutfit, "FullOutfit"},
    {ItemType::Beard, &ItemInforSO::Beard, "Beard"},
};

const KindList* ListOf(ItemType type) {
  for (const KindList& k : kLists)
    if (k.type == type) return &k;
  return nullptr;
}

}  // namespace

void StrutToJson(engine::json::Json& out, const ItemInforSO::ItemInfor& entry) {
  // Covers the members named in ItemInfor::Fields; score is not among them and is added below.
  out = engine::json::FieldsToJson(entry);
  engine::json::Json score = engine::json::Json::object();
  for (const auto& e : entry.score.dicts)
    if (e) score[e->Key] = e->Value;
  out["score"] = std::move(score);
}

void StrutFromJson(const engine::json::Json& in, ItemInforSO::ItemInfor& entry,
                   const engine::json::Context& ctx) {
  engine::json::PopulateFields(in, entry, ctx);
  const auto found = in.find("score");
  // An entry without scores is accepted and keeps the map it already had.
  if (found == in.end()) return;
  const engine::json::Context at = ctx.Member("score");
  if (!found->is_object()) at.Expected("an object of theme group -> score", *found);
  // Gathered apart and moved in at the end, so the new map replaces the old one whole and no group
  // of an earlier read stays behind.
  DictionaryLite<std::string, int> score;
  for (auto it = found->begin(); it != found->end(); ++it) {
    int value = 0;
    engine::json::ReadValue(it.value(), value, at.Member(it.key()));
    score.Add(it.key(), value);
  }
  entry.score = std::move(score);
}

const std::vector<ItemInforSO::ItemInfor>& ItemInforSO::CLI(ItemType itemType) const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<ItemInfor> kNone;
  const KindList* k = ListOf(itemType);
  return k ? this->*(k->list) : kNone;
}

std::vector<ItemInforSO::ItemInfor>* ItemInforSO::MutableList(ItemType itemType) {
  const KindList* k = ListOf(itemType);
  return k ? &(this->*(k->list)) : nullptr;
}

// The id is searched as plain text in the whole name, not compared with its ending. An empty id is
// contained in any name and so gives the first entry of the list.
const ItemInforSO::ItemInfor* ItemInforSO::Find(ItemType itemType,
                                                const std::string& itemId) const {
  for (const ItemInfor& entry : CLI(itemType))
    if (entry.itemName.find(itemId) != std::string::npos) return &entry;
  return nullptr;
}

std::shared_ptr<const engine::Sprite> ItemInforSO::GetIcon(ItemType itemType,
                                                           const std::string& itemId) const {
  const ItemInfor* entry = Find(itemType, itemId);
  return entry ? icons_.Get(entry->icon) : nullptr;
}

// The character is removed by position, without a look at what it is: "Dress_07" has 8 characters,
// so index 5 goes and "Dress07" remains. Pass catalogue names only; a name already converted would
// lose a letter, "Hair30" becoming "Hai30".
std::string ItemInforSO::EntryItemName(const std::string& entryName) {
  if (entryName.size() < 3) return entryName;
  std::string name = entryName;
  name.erase(name.size() - 3, 1);
  return name;
}

std::string ItemInforSO::IdOf(const std::string& name) {
  return name.size() <= 2 ? name : name.substr(name.size() - 2);
}

void ItemInforSO::OnLoaded() const {
  for (const KindList& k : kLists) {
    // Names must start with the kind word, not the field name: entries of the Earrings list begin
    // with "Earing_".
    const std::string word(ItemTypeName(k.type));
    std::set<std::string> seen;
    const auto& list = this->*(k.list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string& name = list[i].itemName;
      const std::string at = fmt::format("{}[{}].itemName", k.field, i);
      // The length test comes first and makes the index of the separator valid. For Hair it wants
      // 4 + 3 = 7 characters, which "Hair_30" has and "Hair_7" has not.
      if (name.size() != word.size() + 3 || name.compare(0, word.size(), word) != 0 ||
          name[word.size()] != kSeparator)
        throw std::runtime_error(fmt::format(
            "{}: \"{}\" is not {}{} followed by a two-character id", at, name, word, kSeparator));
      // The set is new for each list; names of different lists cannot clash, as their kind words
      // differ.
      if (!seen.insert(name).second)
        throw std::runtime_error(fmt::format("{}: \"{}\" is listed twice", at, name));
    }
  }
}
