// The catalogue manager's hooks and theme draw: scores by theme group, prices, decals, perfect
// items per slot, slot lookups and the stylist's counts.
#include <set>

#include "character/decal_list_loader.h"
#include "character/item_event_rs.h"
#include "item_fixture.h"

namespace {

// Being both a component and a decal list lets the manager hold it in decalSystem and still reach
// it as a DecalListLoader.
struct DecalPanel : engine::Component, DecalListLoader {
  std::size_t shown = 0;
  void LoadListDecal(const std::vector<ItemInforSO::DecalInfor>& decals) override {
    shown = decals.size();
  }
};

// A small catalogue whose entries differ in what the tests need: prices with and without a value,
// scores of 5 and below, and groups that are left out.
class Items : public ItemManagerTest {
 protected:
  void SetUp() override {
    ItemManagerTest::SetUp();
    List(ItemType::Hair) = {Entry("Hair_03", {{"beach", 3}}, 250),
                            Entry("Hair_30", {{"beach", 5}, {"gala", 1}})};
    List(ItemType::Shirt) = {Entry("Shirt_01", {{"beach", 5}}), Entry("Shirt_02", {{"beach", 3}}),
                             Entry("Shirt_03", {{"beach", 5}, {"gala", 5}})};
    List(ItemType::Dress) = {Entry("Dress_01", {{"beach", 5}})};
    // The tests refer to these slots by position: 0 is hair, 1 is shirt and dress, 2 is full
    // outfit. The last has no entries, so it stays empty unless a test adds one.
    data.itemSlots.Add(Slot({ItemType::Hair}), {});
    data.itemSlots.Add(Slot({ItemType::Shirt, ItemType::Dress}), {});
    data.itemSlots.Add(Slot({ItemType::FullOutfit}), {});
  }
  // Reads the manager's own slots, which a draw fills, and joins name and id so that one
  // comparison checks both.
  std::vector<std::string> Perfect(std::size_t slot) {
    std::vector<std::string> names;
    for (const ItemSlotInfor& i : manager->itemSlots.dicts[slot]->Value)
      names.push_back(i.itemName + "/" + i.itemId);
    return names;
  }
};

}  // namespace

TEST_F(Items, TheHooksAnswerWhileTheManagerLivesAndNothingOnceItIsGone) {
  Build();
  // The theme arrives as a game event here, not through DrawTheme, so this also covers the
  // manager's listening to it.
  GamePlayEvent::RandomTheme("Surf Day");
  EXPECT_EQ(ItemEventRS::ItemGetScore(ItemType::Hair, "30"), 5);
  EXPECT_EQ(ItemEventRS::GetItemPrice("Hair03"), 250);
  EXPECT_EQ(ItemEventRS::GetItemPrice("Hair30"), ItemInforManager::kDefaultPrice)
      << "price 0 sells for 500";
  EXPECT_EQ(ItemEventRS::GetItemPrice("Hair77"), 0);
  EXPECT_NE(ItemEventRS::PefectItemName(), "");
  // The manager pointer must not be used from here on. The checks below go through the static
  // hooks, which have to answer 0, empty or null with nobody behind them.
  engine::Destroy(&manager->Owner());
  Frames(1);
  EXPECT_EQ(ItemEventRS::ItemGetScore(ItemType::Hair, "30"), 0);
  EXPECT_EQ(ItemEventRS::GetItemPrice("Hair03"), 0);
  EXPECT_EQ(ItemEventRS::PefectItemName(), "");
  EXPECT_EQ(ItemEventRS::GetItemIcon(ItemType::Hair, "30"), nullptr);
}

TEST_F(Items, ScoresFollowTheThemesGroupAndTheFirstEntryContainingTheId) {
  // Puts the new entry between the two others, giving Hair_03, Hair_130, Hair_30. The id 30 is
  // then met inside 130 first and scores 1 instead of 5.
  List(ItemType::Hair).insert(List(ItemType::Hair).begin() + 1, Entry("Hair_130", {{"beach", 1}}));
  Build();
  struct Case {
    const char* theme;
    ItemType type;
    const char* id;
    int score;
  } cases[] = {
      {"Beach Party", ItemType::Hair, "03", 3},
      {"Beach Party", ItemType::Hair, "30", 1},  // Hair_130 comes first and contains 30
      {"Red Carpet", ItemType::Shirt, "03", 5},
      {"Red Carpet", ItemType::Shirt, "01", 0},  // no score for the group
      {"Moon Walk", ItemType::Shirt, "01", 0},   // no group lists the theme
      {"Beach Party", ItemType::Skin, "01", 0},  // Skin has no list
  };
  for (const Case& c : cases) {
    manager->DrawTheme(c.theme);
    EXPECT_EQ(manager->GetScore(c.type, c.id), c.score)
        << c.theme << " " << ItemTypeName(c.type) << c.id;
  }
  // The capture has to exist before the lookup, whose log line it checks. An id that no entry
  // contains scores 0 and is logged with its kind.
  engine::log::Capture capture;
  EXPECT_EQ(manager->GetScore(ItemType::Hair, "99"), 0);
  EXPECT_TRUE(capture.Contains("null:Hair99"));
}

TEST_F(Items, ADrawListsPerSlotTheEntriesScoringExactlyFiveInKindThenListOrder) {
  Build();
  GamePlayEvent::RandomTheme("Beach Party");
  EXPECT_EQ(manager->themeName, "Beach Party");
  EXPECT_EQ(Perfect(0), (std::vector<std::string>{"Hair_30/30"}));
  // Shirts precede the dress because the slot names Shirt first. Shirt_02 scores 3 and is left
  // out.
  EXPECT_EQ(Perfect(1), (std::vector<std::string>{"Shirt_01/01", "Shirt_03/03", "Dress_01/01"}));
  EXPECT_TRUE(Perfect(2).empty());
  GamePlayEvent::RandomTheme("Red Carpet");
  EXPECT_TRUE(Perfect(0).empty()) << "a draw replaces the lists";
  // Hair_30 has a gala score too, but 1 is not perfect, so only the shirt with 5 is listed.
  EXPECT_EQ(Perfect(1), (std::vector<std::string>{"Shirt_03/03"}));
  GamePlayEvent::RandomTheme("Moon Walk");
  for (std::size_t s = 0; s < 3; ++s) EXPECT_TRUE(Perfect(s).empty());
  EXPECT_EQ(manager->GetPefectItemName(), "");
}

TEST_F(Items, ThePerfectItemIsAnyListedItemWithoutItsSeparator) {
  Build();
  manager->DrawTheme("Beach Party");
  std::set<std::string> seen;
  // If the four items are equally likely, the chance of missing a given one in 200 draws is 0.75
  // to the power 200, about 1 in 10 to the 25, so the exact comparison does not fail by luck.
  for (int i = 0; i < 200; ++i) seen.insert(manager->GetPefectItemName());
  EXPECT_EQ(seen, (std::set<std::string>{"Hair30", "Shirt01", "Shirt03", "Dress01"}));
}

TEST_F(Items, DecalsGoToThePanelWhenTheShirtHasAny) {
  catalogue->decals.Add("ShirtD01", {ItemInforSO::DecalInfor{}, ItemInforSO::DecalInfor{}});
  // A shirt listed with no decals must be answered like one that is not listed at all: both give
  // false below.
  catalogue->decals.Add("ShirtD02", {});
  Build();
  EXPECT_TRUE(manager->ItemDecal("ShirtD01")) << "no panel is no reason to say no";
  auto& panel = engine::CreateObject("Decals").AddComponent<DecalPanel>();
  manager->decalSystem = &panel;
  EXPECT_TRUE(ItemEventRS::ItemDecal("ShirtD01"));
  EXPECT_EQ(panel.shown, 2u);
  EXPECT_FALSE(manager->ItemDecal("ShirtD02"));
  EXPECT_FALSE(manager->ItemDecal("Shirt01"));
  // The manager is a component but no DecalListLoader, so there is nothing to show the decals on.
  // The answer still tells only whether the shirt has any.
  manager->decalSystem = manager;  // a reference to something that is no decal list
  EXPECT_TRUE(manager->ItemDecal("ShirtD01"));
}

TEST_F(Items, SlotsAreFoundByKindAndTheirItemsByContent) {
  Build();
  manager->DrawTheme("Beach Party");
  ASSERT_EQ(manager->slots.size(), 3u) << "the slots are taken at the first frame";
  EXPECT_EQ(manager->GetItemSlot(ItemType::Dress), manager->slots[1]);
  EXPECT_EQ(manager->GetItemSlot(ItemType::Bow), nullptr);
  // The slot passed in is a new object, so it can be found only by comparing its kinds with those
  // of the table's slots.
  const auto* items = manager->GetItemSlotInfor(Slot({ItemType::Shirt, ItemType::Dress}));
  ASSERT_NE(items, nullptr) << "another slot with the same kinds finds them";
  EXPECT_EQ(items->size(), 3u);
  engine::log::Capture capture;
  EXPECT_EQ(manager->GetItemSlotInfor(Slot({ItemType::Dress, ItemType::Shirt})), nullptr)
      << "order counts";
  EXPECT_TRUE(capture.Contains("itemName null"));
}

TEST_F(Items, ItemCountIsTheFilledSlotsLessSevenFiveOrThreeByMainKind) {
  // Added before Build, which is where the manager is given the data.
  for (int i = 0; i < 6; ++i) data.itemSlots.Add(Slot({static_cast<ItemType>(i)}), {});
  for (int i = 0; i < 6; ++i)
    List(static_cast<ItemType>(i)) = {
        Entry(fmt::format("{}_01", ItemTypeName(static_cast<ItemType>(i))), {{"beach", 5}})};
  Build();
  manager->DrawTheme("Beach Party");  // Hair, the shirt slot and six more: 8 filled of 9
  struct Case {
    ItemType main;
    int count;
  } cases[] = {
      {ItemType::Dress, 1}, {ItemType::FullOutfit, 3}, {ItemType::Shirt, 5}, {ItemType::Skin, 5}};
  // With 8 filled slots a dress gives 8 - 7 = 1, a full outfit 8 - 5 = 3 and anything else 8 - 3 =
  // 5.
  for (const Case& c : cases)
    EXPECT_EQ(manager->ItemCount(c.main), c.count) << ItemTypeName(c.main);
  manager->DrawTheme("Moon Walk");
  // No slot is filled for an unknown theme, so 0 - 7 = -7: the count is not held at zero.
  EXPECT_EQ(manager->ItemCount(ItemType::Dress), -7);
  EXPECT_EQ(manager->ItemCount(ItemType::FullOutfit), -5);
  EXPECT_EQ(manager->ItemCount(ItemType::Pant), -3);
}

TEST_F(Items, AFullOutfitIsAMainKindOnlyWhenOneIsPerfect) {
  Build();
  manager->DrawTheme("Beach Party");
  std::set<ItemType> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(manager->RandomMainItemType());
  EXPECT_EQ(drawn, (std::set<ItemType>{ItemType::Dress, ItemType::Shirt}));
  // The manager reads the fixture's catalogue itself, so an entry added after Build counts, but
  // only from the next draw, which lists the perfect items anew.
  List(ItemType::FullOutfit) = {Entry("FullOutfit_01", {{"beach", 5}})};
  manager->DrawTheme("Beach Party");
  // The set still holds the kinds of the first round, so only the full outfit is asked for
  // afterwards.
  for (int i = 0; i < 200; ++i) drawn.insert(manager->RandomMainItemType());
  EXPECT_TRUE(drawn.count(ItemType::FullOutfit));
}

TEST_F(Items, TheBasicThemeSetIsTakenAtADrawOnlyUntilTheBasicThemesAreDone) {
  ItemInforManagerData::SlotItems beach;
  beach.Add(Slot({ItemType::Hair}), {ItemSlotInfor(ItemType::Hair, "Hair_30", "30")});
  data.itemInBasicTheme.Add("beach", beach);
  Build();
  // The set is stored under the group, so Surf Day finds it through beach just as Beach Party
  // does.
  manager->DrawTheme("Surf Day");
  ASSERT_NE(manager->CurrentBasicSet(), nullptr);
  EXPECT_EQ(manager->CurrentBasicSet()->dicts.size(), 1u);
  manager->DrawTheme("Red Carpet");
  EXPECT_EQ(manager->CurrentBasicSet(), nullptr) << "gala has no basic set";
  manager->DrawTheme("Beach Party");
  // Must come after the beach draw: the next draw is for gala, which would have cleared the set
  // before, and now leaves the one from beach in place.
  UserDataService::CompleteBasicTheme();
  manager->DrawTheme("Red Carpet");
  EXPECT_NE(manager->CurrentBasicSet(), nullptr) << "left as it was once the basic themes are done";
}
