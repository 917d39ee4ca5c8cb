// The catalogue manager's table: the faults it refuses at load, each named by its key, and the
// slot identity a loaded table keeps.
#include "character/item_infor_manager_data.h"
#include "support/engine_fixture.h"

namespace {

// The members of a valid table without the outer braces, so that Load can add more. Slot 0 holds
// Hair and slot 1 Pant and Skirt, and the groups are beach and gala.
constexpr const char* kSlots =
    R"("itemSlots": {"dicts": [{"Key": {"itemTypes": ["Hair"]}, "Value": []},
                                          {"Key": {"itemTypes": ["Pant", "Skirt"]}, "Value": []}]},
  "themeGroup": {"dicts": [{"Key": "beach", "Value": ["Beach Party"]}, {"Key": "gala", "Value": ["Red Carpet"]}]})";

// Puts the extra members after the valid ones. A case that gives itemSlots or themeGroup again
// relies on the later one replacing the earlier, as its expected key counts from the new list.
// Faults surface as exceptions, from the parsing or from Check.
void Load(const std::string& rest, ItemInforManagerData& data) {
  const std::string text =
      rest.empty() ? fmt::format("{{{}}}", kSlots) : fmt::format("{{{}, {}}}", kSlots, rest);
  engine::json::Populate(engine::json::ParseText(text, {"t.json"}), data, {"t.json"});
  data.Check();
}

}  // namespace

TEST(ItemManagerTable, RefusesSlotsSetsGroupsAndBasicSetsThatCannotWork) {
  // Each case pairs a fault with the key its message must name. The faults include kinds in
  // another order than the slot's, a kind held by two slots, a theme in two groups, an item whose
  // kind its slot does not hold, and an id of 03 for Hair_30.
  const std::pair<const char*, const char*> cases[] = {
      {R"("newShirtSet": [{"itemTypes": ["Skirt", "Pant"]}])", "newShirtSet[0]"},
      {R"("newDressSet": [null])", "newDressSet[0]"},
      {R"("itemSlots": {"dicts": [{"Key": {"itemTypes": ["Hair"]}}, {"Key": {"itemTypes": ["Hat", "Hair"]}}]})",
       "itemSlots.dicts[1].Key"},
      {R"("itemSlots": {"dicts": [{"Key": {"itemTypes": ["Skin"]}}]})", "itemSlots.dicts[0].Key"},
      {R"("itemSlots": {"dicts": [{"Key": {"itemTypes": []}}]})", "itemSlots.dicts[0].Key"},
      {R"("themeGroup": {"dicts": [{"Key": "a", "Value": ["Snow Day"]}, {"Key": "b", "Value": ["Snow Day"]}]})",
       "themeGroup.dicts[1]"},
      {R"("itemInBasicTheme": {"dicts": [{"Key": "moon", "Value": {"dicts": []}}]})",
       "itemInBasicTheme.dicts[0].Key"},
      {R"("itemInBasicTheme": {"dicts": [{"Key": "beach", "Value": {"dicts": [{"Key": {"itemTypes": ["Pant", "Skirt"]},
          "Value": [{"itemType": "Hair", "itemName": "Hair_30", "itemId": "30"}]}]}}]})",
       "itemInBasicTheme.dicts[0].Value.dicts[0].Value[0]"},
      {R"("itemInBasicTheme": {"dicts": [{"Key": "beach", "Value": {"dicts": [{"Key": {"itemTypes": ["Hair"]},
          "Value": [{"itemType": "Hair", "itemName": "Hair_30", "itemId": "03"}]}]}}]})",
       "itemInBasicTheme.dicts[0].Value.dicts[0].Value[0]"},
      {R"("itemInBasicTheme": {"dicts": [{"Key": "beach", "Value": {"dicts": [{"Key": {"itemTypes": ["Hair"]},
          "Value": []}]}}]})",
       "itemInBasicTheme.dicts[0].Value.dicts[0].Value"},
      {R"("itemInBasicTheme": {"dicts": [{"Key": "beach", "Value": {"dicts": [{"Key": {"itemTypes": ["Shoes"]},
          "Value": [{"itemType": "Shoes", "itemName": "Shoes_01", "itemId": "01"}]}]}}]})",
       "itemInBasicTheme.dicts[0].Value.dicts[0].Key"},
  };
  for (const auto& [rest, key] : cases) {
    // A new table for each case, so nothing a refused load has already filled in reaches the next
    // one.
    ItemInforManagerData data;
    try {
      Load(rest, data);
      // Reached only when the load throws nothing, which means that the fault was accepted.
      ADD_FAILURE() << rest << " loaded";
    } catch (const std::exception& e) {
      // Looks for the key anywhere in the message, so the wording around it may change but the
      // path to the faulty entry may not.
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
}

TEST(ItemManagerTable, EverySlotOfALoadedTableIsAKeyOfItsOwnThatFindsItsItemSlot) {
  ItemInforManagerData data;
  Load(
      R"("newShirtSet": [{"itemTypes": ["Pant", "Skirt"]}], "newDressSet": [{"itemTypes": ["Pant", "Skirt"]}],
          "itemInBasicTheme": {"dicts": [{"Key": "beach", "Value": {"dicts": [{"Key": {"itemTypes": ["Pant", "Skirt"]},
            "Value": [{"itemType": "Skirt", "itemName": "Skirt_04", "itemId": "04"}]}]}}]})",
      data);
  // The Pant and Skirt slot, which both sets and the basic-theme set in the text above repeat.
  const ItemSlotRef& item = data.itemSlots.dicts[1]->Key;
  // These compare the shared pointers, not the kinds: equal slots in different places of the table
  // must still be separate objects.
  EXPECT_NE(data.newShirtSet[0], item);
  EXPECT_NE(data.newShirtSet[0], data.newDressSet[0]);
  // The lookup goes by kinds but must hand back the very key used in itemSlots, which is how a
  // set's slot leads to its items.
  EXPECT_EQ(*data.MatchingItemSlot(*data.newShirtSet[0]), item);
  EXPECT_EQ(data.itemInBasicTheme.GetValueByKey("beach").dicts[0]->Value[0].itemType,
            ItemType::Skirt);
}
