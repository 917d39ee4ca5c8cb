// The item catalogue table: item names to kinds, the stored form, lookups by id, the checks made
// when it loads, and icons resolved by key from the content.
#include "character/item_infor_so.h"
#include "character/quick_action.h"
#include "engine/render/image_io.h"
#include "engine/render/render_loaders.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

namespace {

// Fills a table from text and then runs OnLoaded, which makes the checks on the finished table.
// Errors are passed on to the caller, and the refusal cases below depend on that.
std::unique_ptr<ItemInforSO> Parse(std::string_view text) {
  auto so = std::make_unique<ItemInforSO>();
  engine::json::Populate(engine::json::ParseText(text, {"items.json"}), *so, {"items.json"});
  so->OnLoaded();
  return so;
}

}  // namespace

TEST(ItemNames, TheKindIsTheFirstKindWhoseNameHoldsTheRestIgnoringCase) {
  // The digits at the end are dropped and the rest is looked for inside the kind names. "Bow" is
  // also part of "Bigbow", so the order of the kinds decides that Bow05 is a Bow. An empty rest,
  // as in "05", and a rest that no kind contains, as in "Cape", both come out as Glasses.
  const std::pair<const char*, ItemType> cases[] = {
      {"Bow05", ItemType::Bow},
      {"bow07", ItemType::Bow},
      {"Bigbow02", ItemType::Bigbow},
      {"Hair30", ItemType::Hair},
      {"Emotion04", ItemType::Emotion},
      {"FullOutfit10", ItemType::FullOutfit},
      {"Shoulderbag01", ItemType::Shoulderbag},
      {"Earing03", ItemType::Earing},
      {"Skin02", ItemType::Skin},
      {"Hat12", ItemType::Hat},
      {"05", ItemType::Glasses},
      {"Cape01", ItemType::Glasses},
      {"Hair_30", ItemType::Glasses},  // entry names keep their separator: not an item name
  };
  for (const auto& [name, kind] : cases)
    EXPECT_EQ(QuickAction::ConvertItemNameToItemType(name), kind) << name;
}

TEST(ItemNames, KindsAreStoredByNameAndReadByNameOrNumber) {
  EXPECT_EQ(engine::json::ToJson(ItemType::Shoulderbag).dump(), "\"Shoulderbag\"");
  ItemType t{};
  engine::json::ReadValue(engine::json::Json("Bigbow"), t, {});
  EXPECT_EQ(t, ItemType::Bigbow);
  engine::json::ReadValue(engine::json::Json(21), t, {});
  EXPECT_EQ(t, ItemType::Shoes);
  // An unknown name, a number on either side of the valid range, and a boolean, which must not
  // pass for the number 1.
  for (const char* bad : {R"("Cape")", "28", "-1", "true"})
    EXPECT_THROW(engine::json::ReadValue(engine::json::Json::parse(bad), t, {"x"}),
                 engine::json::Error)
        << bad;
}

TEST(ItemCatalogue, EntriesLoadWithTheirScoresInOrderAndStoreTheSame) {
  // Hair_30 leaves out its icon, price and score to show that an entry may be partial. The list
  // key Bogbow differs from the prefix Bigbow of the entries in it.
  const std::string text = R"({"Hair": [
      {"icon": "art/icons/items/Hair/Hair03", "itemName": "Hair_03", "unlockBy": 1, "price": 300,
       "score": {"gala": 5, "beach": 3}},
      {"itemName": "Hair_30"}],
    "Bogbow": [{"itemName": "Bigbow_01", "score": {"fairy": 5}}],
    "decals": {"dicts": [{"Key": "ShirtD04", "Value": [{"iconSpr": "a", "texture": "b", "price": 50}]}]}})";
  const auto parsed = Parse(text);
  ItemInforSO& so = *parsed;
  ASSERT_EQ(so.CLI(ItemType::Hair).size(), 2u);
  const ItemInforSO::ItemInfor& hair = so.CLI(ItemType::Hair)[0];
  EXPECT_EQ(hair.unlockBy, UnlockBy::Gold);
  EXPECT_EQ(hair.price, 300);
  ASSERT_EQ(hair.score.dicts.size(), 2u);
  EXPECT_EQ(hair.score.dicts[0]->Key, "gala") << "the order written";
  EXPECT_EQ(hair.score.GetValueByKey("beach"), 3);
  EXPECT_EQ(so.CLI(ItemType::Hair)[1].score.GetValueByKey("beach"), 0)
      << "a missing group scores 0";
  EXPECT_EQ(so.CLI(ItemType::Bigbow).size(), 1u) << "kind Bigbow is the list Bogbow";
  // Reading a kind that has no list gives an empty one, but asking for a list to change gives
  // null, so a caller that wants to add entries has to check for it.
  EXPECT_TRUE(so.CLI(ItemType::Skin).empty());
  EXPECT_EQ(so.MutableList(ItemType::Skin), nullptr);
  EXPECT_EQ(so.decals.GetValueByKey("ShirtD04").at(0).unlockBy, UnlockBy::Ads)
      << "decals default to ads";
  const auto stored = engine::json::ToJson(so);
  // Scores are stored as a plain object from group to number, in the order they were read and not
  // sorted by name.
  EXPECT_EQ(stored["Hair"][0]["score"].dump(), R"({"gala":5,"beach":3})");
  // Storing, reading back and storing again must give the same JSON, so nothing is lost or altered
  // on the way, defaults included.
  EXPECT_EQ(engine::json::ToJson(*Parse(stored.dump())), stored);
}

TEST(ItemCatalogue, LookupsTakeTheFirstEntryThatContainsTheId) {
  ItemInforSO so;
  for (const char* name : {"Hair_03", "Hair_130", "Hair_30"})
    so.Hair.push_back({"", name, UnlockBy::Free, 0, {}});
  EXPECT_EQ(so.Find(ItemType::Hair, "03")->itemName, "Hair_03");
  // The id is matched as a part of the name and the list is searched from the front. Hair_130
  // contains "30" and stands before Hair_30, so it is the one found.
  EXPECT_EQ(so.Find(ItemType::Hair, "30")->itemName, "Hair_130");
  EXPECT_EQ(so.Find(ItemType::Hair, "44"), nullptr);
  // Only the list of the given kind is searched, and the hats are empty here.
  EXPECT_EQ(so.Find(ItemType::Hat, "03"), nullptr);
  EXPECT_EQ(so.GetIcon(ItemType::Hair, "03"), nullptr) << "no icon key, no picture";
  EXPECT_EQ(ItemInforSO::EntryItemName("Hair_30"), "Hair30");
  EXPECT_EQ(ItemInforSO::IdOf("Hair_30"), "30");
}

TEST(ItemCatalogue, LoadingRefusesNamesThatAreNotKindSeparatorAndId) {
  // Each text breaks one rule, and the error must give the path to the offending value. In order:
  // no separator, the prefix of another kind, a plural prefix, an id of one digit, a repeated name
  // and a score that is not a number. The repeated name is reported at its second appearance,
  // index 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Hair": [{"itemName": "Hair30"}]})", "Hair[0].itemName"},
      {R"({"Hair": [{"itemName": "Hat_30"}]})", "Hair[0].itemName"},
      {R"({"Pants": [{"itemName": "Pants_01"}]})", "Pants[0].itemName"},
      {R"({"Hair": [{"itemName": "Hair_3"}]})", "Hair[0].itemName"},
      {R"({"Shoes": [{"itemName": "Shoes_01"}, {"itemName": "Shoes_01"}]})", "Shoes[1].itemName"},
      {R"({"Hair": [{"itemName": "Hair_01", "score": {"beach": "five"}}]})", "Hair[0].score.beach"},
  };
  for (const auto& [text, key] : cases) {
    try {
      Parse(text);
      ADD_FAILURE() << text << " loaded";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
  // List names and entry prefixes need not agree: Pants holds "Pant" entries and Earrings holds
  // "Earing" entries.
  EXPECT_NO_THROW(
      Parse(R"({"Pants": [{"itemName": "Pant_01"}], "Earrings": [{"itemName": "Earing_02"}]})"));
}

class ItemIcons : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Two by two pixels of four bytes each make the 16 bytes.
    engine::Image red{2, 2, std::vector<std::uint8_t>(16, 255)};
    std::string error;
    std::filesystem::create_directories(content.Path() / "art/icons/items/Hair");
    ASSERT_TRUE(engine::SavePng(red, content.Path() / "art/icons/items/Hair/Hair03.png", error))
        << error;
    // The three entries cover three states: 03 has a good picture, 04 is in the catalogue but its
    // file cannot be decoded, and 05 has an icon key with neither a catalogue entry nor a file.
    content.Write("art/icons/items/Hair/Hair04.png", "not a picture");
    content.WriteCatalogue(
        {{"art/icons/items/Hair/Hair03", "", "art/icons/items/Hair/Hair03.png", "sprite", {}},
         {"art/icons/items/Hair/Hair04", "", "art/icons/items/Hair/Hair04.png", "sprite", {}}});
    // The pictures and the catalogue are already on disk when the root is set, and the loaders are
    // registered before the first icon is asked for.
    E().Assets().SetRoot(content.Path());
    engine::RegisterRenderLoaders(E().Assets());
    for (const char* id : {"03", "04", "05"})
      so.Hair.push_back({fmt::format("art/icons/items/Hair/Hair{}", id),
                         fmt::format("Hair_{}", id),
                         UnlockBy::Free,
                         0,
                         {}});
  }
  ContentRoot content;
  ItemInforSO so;
};

TEST_F(ItemIcons, AnIconIsItsPictureByKeyAndAMissingOneIsNone) {
  engine::log::Capture capture;
  const auto icon = so.GetIcon(ItemType::Hair, "03");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->size, glm::vec2(2, 2));
  // The same pointer comes back, so the second request does not create another sprite.
  EXPECT_EQ(so.GetIcon(ItemType::Hair, "03"), icon) << "kept";
  EXPECT_EQ(so.GetIcon(ItemType::Hair, "05"), nullptr) << "not made yet";
  // A key the catalogue does not know is an expected state and leaves no message, unlike a file
  // that exists but is broken.
  EXPECT_FALSE(capture.Contains("Hair05"));
  EXPECT_EQ(so.GetIcon(ItemType::Hair, "04"), nullptr);
  // Asked for twice on purpose: the single message counted below shows that the second failure
  // stays silent.
  EXPECT_EQ(so.GetIcon(ItemType::Hair, "04"), nullptr);
  EXPECT_EQ(capture.Count("Hair04"), 1u) << "a broken picture is reported once";
}
