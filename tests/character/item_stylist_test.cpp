// The stylist: which slots of the main kind's set count as empty or bad, the basic-theme set, and
// how many items one use puts on.
#include <map>
#include <set>

#include "item_fixture.h"

namespace {

using Worn = std::vector<ItemInforManager::WornItem>;

// The six kinds in the first loop get a perfect entry, _01 at 5, and a weaker one, _02 at 3. Bow
// and FullOutfit have slots but no entries of their own here, which gives the tests a slot that
// cannot be filled and an outfit that is never perfect.
class Stylist : public ItemManagerTest {
 protected:
  void SetUp() override {
    ItemManagerTest::SetUp();
    for (ItemType t : {ItemType::Hair, ItemType::Shirt, ItemType::Pant, ItemType::Dress,
                       ItemType::Shoes, ItemType::Hat})
      List(t) = {Entry(fmt::format("{}_01", ItemTypeName(t)), {{"beach", 5}}),
                 Entry(fmt::format("{}_02", ItemTypeName(t)), {{"beach", 3}})};
    // The one face is numbered 04, so a face put on shows up as "04" where the other kinds show
    // "01".
    List(ItemType::Emotion) = {Entry("Emotion_04", {{"beach", 5}})};
    for (ItemType t :
         {ItemType::Hair, ItemType::Emotion, ItemType::Shirt, ItemType::Pant, ItemType::Dress,
          ItemType::FullOutfit, ItemType::Shoes, ItemType::Hat, ItemType::Bow}) {
      slot[t] = Slot({t});
      data.itemSlots.Add(slot[t], {});
    }
    // The sets hold slots of their own with the same kinds, as a loaded table does.
    for (ItemType t : {ItemType::Emotion, ItemType::Hat, ItemType::Shirt, ItemType::Pant,
                       ItemType::Shoes, ItemType::Bow})
      data.newShirtSet.push_back(Slot({t}));
    for (ItemType t : {ItemType::Emotion, ItemType::Dress, ItemType::Shoes})
      data.newDressSet.push_back(Slot({t}));
    for (ItemType t : {ItemType::Emotion, ItemType::FullOutfit})
      data.newFullOutfitSet.push_back(Slot({t}));
  }
  // Additions to data must come before this call, since Build runs here; the basic-theme test
  // fills its set first for that reason.
  ItemInforManager& Ready() {
    Build();
    manager->DrawTheme("Beach Party");
    return *manager;
  }
  // Keeps the slots' order, so comparing the result checks the order of a list as well as its
  // content. A slot without kinds would break front().
  static std::vector<ItemType> Kinds(const std::vector<ItemSlotRef>& slots) {
    std::vector<ItemType> kinds;
    for (const auto& s : slots) kinds.push_back(s->itemTypes.front());
    return kinds;
  }
  std::map<ItemType, ItemSlotRef> slot;
};

}  // namespace

// The face is judged by the emo number and the rest by the worn list: 0 or not worn is empty, 3 is
// bad, 5 and above is satisfied and lands in neither list. Both lists follow the order of the set.
TEST_F(Stylist, SlotCheckSortsTheSetIntoEmptyBadAndSatisfied) {
  Ready();
  struct Case {
    const char* what;
    Worn worn;
    int emo;
    std::vector<ItemType> basic;
    std::vector<ItemType> empty, bad;
  } cases[] = {
      {"nothing worn, no face",
       {},
       0,
       {},
       {ItemType::Emotion, ItemType::Hat, ItemType::Shirt, ItemType::Pant, ItemType::Shoes,
        ItemType::Bow},
       {}},
      {"a middling face is bad",
       {},
       3,
       {},
       {ItemType::Hat, ItemType::Shirt, ItemType::Pant, ItemType::Shoes, ItemType::Bow},
       {ItemType::Emotion}},
      {"a perfect face and items",
       {{ItemType::Shirt, 5}, {ItemType::Hat, 5}},
       5,
       {},
       {ItemType::Pant, ItemType::Shoes, ItemType::Bow},
       {}},
      {"the first worn item of a kind decides",
       {{ItemType::Shirt, 3}, {ItemType::Shirt, 5}, {ItemType::Pant, 5}, {ItemType::Pant, 1}},
       7,
       {},
       {ItemType::Hat, ItemType::Shoes, ItemType::Bow},
       {ItemType::Shirt}},
      {"a basic-theme kind is neither",
       {},
       5,
       {ItemType::Shoes, ItemType::Hat},
       {ItemType::Shirt, ItemType::Pant, ItemType::Bow},
       {}},
  };
  for (const Case& c : cases) {
    // The same manager serves the whole table, so these checks also fail if SlotCheck adds to the
    // lists of the call before instead of starting afresh.
    manager->SlotCheck(c.worn, ItemType::Shirt, c.emo, c.basic);
    EXPECT_EQ(Kinds(manager->emptySlot), c.empty) << c.what;
    EXPECT_EQ(Kinds(manager->badSlot), c.bad) << c.what;
  }
  // A face of 5 satisfies Emotion, which leaves two of the dress set's three slots empty.
  manager->SlotCheck({}, ItemType::Dress, 5, {});
  EXPECT_EQ(Kinds(manager->emptySlot), (std::vector<ItemType>{ItemType::Dress, ItemType::Shoes}));
  manager->SlotCheck({}, ItemType::Skirt, 5, {});
  EXPECT_EQ(manager->emptySlot.size(), 5u) << "any other main kind takes the shirt set";
}

TEST_F(Stylist, OneUsePutsOnTwoItemsEmptySlotsFirstAndSkipsSlotsWithoutPerfectItems) {
  // Hat, Pant, Shoes and Bow are empty and the shirt is bad at 3. Two items is the limit, so Hat
  // and Pant go on in set order, while Shoes and the shirt wait.
  Ready();
  // Each kind has one perfect item (_01) but Bow, which has none.
  manager->StylistEquipItem({{ItemType::Shirt, 3}}, ItemType::Shirt, 5);
  EXPECT_EQ(manager->countSelectedItem, 2);
  EXPECT_EQ(Equipped(), (std::vector<std::pair<ItemType, std::string>>{{ItemType::Hat, "01"},
                                                                       {ItemType::Pant, "01"}}));
  // The record of equipped items builds up over calls, so it is cleared to let the next check see
  // one use alone.
  Equipped().clear();
  manager->StylistEquipItem(
      {{ItemType::Shirt, 3}, {ItemType::Hat, 5}, {ItemType::Pant, 5}, {ItemType::Shoes, 5}},
      ItemType::Shirt, 5);
  EXPECT_EQ(Equipped(), (std::vector<std::pair<ItemType, std::string>>{{ItemType::Shirt, "01"}}))
      << "the bow slot has nothing to offer, so the bad shirt is switched";
  Equipped().clear();
  // Bow is still empty here, but without a perfect item it uses up no pick and puts nothing on.
  manager->StylistEquipItem(
      {{ItemType::Shirt, 5}, {ItemType::Hat, 5}, {ItemType::Pant, 5}, {ItemType::Shoes, 5}},
      ItemType::Shirt, 5);
  EXPECT_TRUE(Equipped().empty()) << "nothing left to improve";
  EXPECT_EQ(manager->ItemCount(ItemType::Shirt), 4) << "and as many kinds are worn";
}

// Passing Skin stands for no main kind. FullOutfit has no perfect entry, so its set must not turn
// up in any of the draws, while both others must.
TEST_F(Stylist, WithNoMainKindTheSetIsDrawnAndAFullOutfitOnlyWhenOneIsPerfect) {
  Ready();
  std::set<std::size_t> setSizes;  // 6 shirt set, 3 dress set, 2 full-outfit set
  // The draw is random, so it is repeated until missing a set is very unlikely: with even odds,
  // sixty draws in a row would almost never give the same one.
  for (int i = 0; i < 60; ++i) {
    manager->StylistEquipItem({}, ItemType::Skin, 5);
    // The face of 5 takes Emotion out of the empty slots, and the 1 adds it back: 5 + 1 for the
    // shirt set, 2 + 1 for the dress set. A full outfit would give 1 + 1.
    setSizes.insert(manager->emptySlot.size() + 1);
  }
  EXPECT_EQ(setSizes, (std::set<std::size_t>{6, 3}));
}

TEST_F(Stylist, TheBasicThemeSetGoesOnWholeAndSetsTheMainKind) {
  ItemInforManagerData::SlotItems beach;
  beach.Add(Slot({ItemType::Dress}), {ItemSlotInfor(ItemType::Dress, "Dress_01", "01")});
  beach.Add(Slot({ItemType::Shoes}), {ItemSlotInfor(ItemType::Shoes, "Shoes_01", "01")});
  beach.Add(Slot({ItemType::Hair}), {ItemSlotInfor(ItemType::Hair, "Hair_01", "01")});
  data.itemInBasicTheme.Add("beach", beach);
  Ready();
  // The call names Shirt as the main kind, but the basic set holds a dress. Hair is already at 5
  // and is left alone, so Dress and Shoes are the two items put on.
  manager->StylistEquipItem({{ItemType::Hair, 5}, {ItemType::Shirt, 5}}, ItemType::Shirt, 0);
  EXPECT_EQ(Equipped(), (std::vector<std::pair<ItemType, std::string>>{{ItemType::Dress, "01"},
                                                                       {ItemType::Shoes, "01"}}))
      << "the perfect hair stays; nothing past the two basic items";
  EXPECT_EQ(manager->countSelectedItem, 2);
  // Dress and Shoes belong to the basic set and count as neither empty nor bad, which leaves the
  // face at 0. Checked against the shirt set, Hat and Pant would be listed too.
  EXPECT_EQ(Kinds(manager->emptySlot), (std::vector<ItemType>{ItemType::Emotion}))
      << "checked against the dress set";
  Equipped().clear();
  UserDataService::CompleteBasicTheme();
  // All three slots of the dress set are empty now, so the usual limit of two picks Emotion and
  // Dress in set order and leaves Shoes.
  manager->StylistEquipItem({{ItemType::Hair, 5}}, ItemType::Dress, 0);
  EXPECT_EQ(Equipped(), (std::vector<std::pair<ItemType, std::string>>{{ItemType::Emotion, "04"},
                                                                       {ItemType::Dress, "01"}}))
      << "with the basic themes done the set is not used";
}
