// The shipped item, theme and character tables as the game reads them (the baked content beside
// the programs): each loads, and they agree with one another and with the rest of the content.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "character/character_so.h"
#include "character/item_event_rs.h"
#include "character/theme_so.h"
#include "engine/render/render_loaders.h"
#include "item_fixture.h"

namespace {

// Order and spelling both count here. The first test compares this list with the theme table index
// by index, and GroupOf answers an empty string for a name that no group lists.
constexpr const char* kBasicThemes[] = {"Beach Party", "First Day of School", "Red Carpet",
                                        "Snow Day", "Fairy Tale"};
// The looks a player can be dressed for. Each one picks its own set in SetFor, so a kind added
// here needs a branch there or it is checked against the shirt set.
constexpr ItemType kMainKinds[] = {ItemType::Shirt, ItemType::Dress, ItemType::FullOutfit};

// Runs the item fixture on the shipped tables in place of its beach and gala sample. The fixture's
// own catalogue stays empty until a test fills it, so a test that wants the shipped items has to
// give them to the manager itself.
class ItemContent : public ItemManagerTest {
 protected:
  void SetUp() override {
    ItemManagerTest::SetUp();
    // The content folder is found from the running program, not the working directory: a program
    // at out/bin/tests leads to out/content. The link read here exists on Linux.
    const auto root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    // A fatal failure in SetUp keeps the test body from running, so no test reaches the table
    // pointers while they are still null.
    ASSERT_TRUE(std::filesystem::exists(root / "tables" / "ItemInforManager.json"))
        << "build the content target first";
    E().Assets().SetRoot(root);
    engine::RegisterRenderLoaders(E().Assets());
    shipped = E().Assets().LoadData<ItemInforSO>("ItemInforSO");
    table = E().Assets().LoadData<ItemInforManagerTable>("ItemInforManager");
    themes = E().Assets().LoadData<ThemeSO>("ThemeSO");
    characters = E().Assets().LoadData<CharacterSO>("CharacterSO");
    ASSERT_TRUE(shipped && table && themes && characters);
    // Replaces the beach and gala groups that the base SetUp added, so a later Build hands the
    // manager the shipped slots, groups and sets.
    data = *table;
  }
  // Any kind other than Dress and FullOutfit gets the shirt set.
  const std::vector<ItemSlotRef>& SetFor(ItemType main) const {
    return main == ItemType::Dress        ? table->newDressSet
           : main == ItemType::FullOutfit ? table->newFullOutfitSet
                                          : table->newShirtSet;
  }
  // Compares the kinds a slot holds, not the pointers: a set's slot is an object of its own, apart
  // from the key in itemSlots with the same kinds.
  bool InSet(ItemType main, const ItemSlot& slot) const {
    for (const auto& s : SetFor(main))
      if (slot.EqualsContent(s.get())) return true;
    return false;
  }
  // Gives the key of the first group that lists the theme, or an empty string when none does.
  std::string GroupOf(const std::string& theme) const {
    for (const auto& g : table->themeGroup.dicts)
      for (const auto& t : g->Value)
        if (t == theme) return g->Key;
    return {};
  }
  // Uses the stylist on a player wearing nothing until it puts nothing more on, wearing what it
  // hands out (a kind's new item replaces the old); true when it then has nothing left to offer
  // and ItemCount equals the kinds worn, which is when the round hides the stylist button.
  ::testing::AssertionResult StylistFinishes(ItemType main) {
    // Best read as the player's outfit: one score per kind, so a second shirt overwrites the
    // first. A theme must have been drawn before this runs, because the scores depend on the drawn
    // theme's group.
    std::map<ItemType, int> worn;
    int emo = 0;
    // The bound keeps a stylist that goes on handing things out from hanging the test. The checks
    // after the loop then judge what is worn.
    for (int use = 0; use < 30; ++use) {
      std::vector<ItemInforManager::WornItem> items;
      for (const auto& [kind, score] : worn) items.push_back({kind, score});
      // The ear adds to its record with every event, so it is emptied before each use. An empty
      // record after the call then means that this use put nothing on.
      Equipped().clear();
      manager->StylistEquipItem(items, main, emo);
      if (Equipped().empty()) break;
      for (const auto& [kind, id] : Equipped()) {
        const int score = manager->GetScore(kind, id);
        // The face is passed to the stylist as a score of its own and is no part of the worn
        // kinds. Put into the map, it would make the count compared with ItemCount one too high.
        if (kind == ItemType::Emotion)
          emo = score;
        else
          worn[kind] = score;
      }
    }
    for (const auto& [kind, score] : worn)
      if (score != ItemInforManager::kPerfectScore)
        return ::testing::AssertionFailure() << ItemTypeName(kind) << " is not perfect";
    if (emo != ItemInforManager::kPerfectScore)
      return ::testing::AssertionFailure() << "the face scores " << emo;
    // The size is cast to int because ItemCount is signed and can fall below zero when few slots
    // have a perfect item.
    if (manager->ItemCount(main) != static_cast<int>(worn.size()))
      return ::testing::AssertionFailure() << "ItemCount " << manager->ItemCount(main) << " with "
                                           << worn.size() << " kinds worn";
    return ::testing::AssertionSuccess();
  }

  // These pointers come from the asset loads in SetUp and are not freed here. This one is not
  // const because a test sets it as the manager's itemScoreData.
  ItemInforSO* shipped = nullptr;
  const ItemInforManagerTable* table = nullptr;
  ThemeSO* themes = nullptr;
  const CharacterSO* characters = nullptr;
};

}  // namespace

TEST_F(ItemContent, SixteenThemesEachInOneOfEightGroupsTheBasicFiveFirstAndEachWithItsPicture) {
  // Fatal, since the loop below indexes the first five themes without a check of its own.
  ASSERT_EQ(themes->themes.size(), 16u);
  EXPECT_EQ(themes->themeName.size(), 16u);
  for (std::size_t i = 0; i < std::size(kBasicThemes); ++i)
    EXPECT_EQ(themes->themes[i].themeName, kBasicThemes[i]);
  // Two basic themes in one group would leave fewer than five entries here, as would two that no
  // group lists, since both would add the empty string.
  std::set<std::string> basicGroups;
  for (const char* t : kBasicThemes) basicGroups.insert(GroupOf(t));
  EXPECT_EQ(basicGroups.size(), 5u) << "the basic themes come from five groups";
  // Counts how often each theme is listed, so one that sits in two groups shows up as 2 and fails
  // the check for exactly 1.
  std::map<std::string, int> listed;
  for (const auto& g : table->themeGroup.dicts)
    for (const auto& t : g->Value) ++listed[t];
  EXPECT_EQ(table->themeGroup.dicts.size(), 8u);
  // Has to come before the loop below: looking up an unlisted theme with [] adds it with a count
  // of 0 and would change the size.
  EXPECT_EQ(listed.size(), 16u) << "the groups list the sixteen themes and nothing else";
  // The pictures are checked only after this call, which loads them into themeIcon.
  themes->LoadIcons();
  for (const auto& theme : themes->themes) {
    EXPECT_EQ(listed[theme.themeName], 1) << theme.themeName;
    EXPECT_TRUE(theme.themeIcon.texture) << theme.themeName << " has no picture at " << theme.icon;
    EXPECT_GE(theme.themeIcon.size.x, 128) << theme.themeName;
  }
}

// Every key an entry leads to is in the baked content: its picture, and its model on both rigs
// (a face's picture is the face itself).
TEST_F(ItemContent, EntriesAreUniqueWithTheirPicturesAndModelsAndScoreEveryGroupButNoOther) {
  // The names are gathered across all kinds, so a name used by a shirt and again by a hat fails as
  // well as one used twice in the same list.
  std::set<std::string> groups, names;
  for (const auto& g : table->themeGroup.dicts) groups.insert(g->Key);
  for (int k = 0; k < kItemTypeCount; ++k) {
    const auto kind = static_cast<ItemType>(k);
    for (const auto& entry : shipped->CLI(kind)) {
      const std::string name = ItemInforSO::EntryItemName(entry.itemName);
      EXPECT_TRUE(names.insert(name).second) << name;
      EXPECT_TRUE(E().Assets().Locate(entry.icon)) << name << ": no picture " << entry.icon;
      if (kind != ItemType::Emotion) {
        // The model key is built from rig, kind and name, so renaming an entry means renaming its
        // model for both rigs.
        for (const char* rig : {"Female", "Male"})
          EXPECT_TRUE(E().Assets().Locate(fmt::format("models/items/{}/{}/{}", rig, ItemTypeName(kind), name)))
              << name << " has no model for the " << rig << " rig";
      }
      // The two checks complete each other: the loop names a group that does not exist, and the
      // comparison after it catches an entry that leaves a group out, say one scoring seven of the
      // eight.
      std::set<std::string> scored;
      for (const auto& s : entry.score.dicts) {
        EXPECT_TRUE(groups.count(s->Key)) << name << " scores the unknown group " << s->Key;
        // No entry may score 0, because that is what GetScore answers for an unknown id or group.
        EXPECT_TRUE(s->Value == 1 || s->Value == 3 || s->Value == 5) << name << " " << s->Key;
        scored.insert(s->Key);
      }
      EXPECT_EQ(scored, groups) << name << " scores every group";
    }
  }
}

TEST_F(ItemContent, EighteenFacesWithTheirMaterialsAndAPerfectOneForEveryGroup) {
  ASSERT_EQ(shipped->Emotion.size(), 18u);
  // The list order is the numbering: index 0 must be Emotion_01 and index 17 Emotion_18, each with
  // a material of the same number.
  for (std::size_t i = 0; i < 18; ++i) {
    EXPECT_EQ(shipped->Emotion[i].itemName, fmt::format("Emotion_{:02}", i + 1));
    EXPECT_TRUE(E().Assets().Locate(fmt::format("materials/Emotion/Emotion{:02}", i + 1)));
  }
  for (const auto& g : table->themeGroup.dicts) {
    int perfect = 0;
    // Each comparison adds 1 when true, so this counts the faces that score 5 for the group.
    for (const auto& e : shipped->Emotion) perfect += e.score.GetValueByKey(g->Key) == 5;
    EXPECT_GE(perfect, 1) << g->Key;
  }
  // The ids are numbers here but two digits wide in the names, so 7 is looked up as 07.
  for (int id : characters->emoIds)
    EXPECT_NE(shipped->Find(ItemType::Emotion, fmt::format("{:02}", id)), nullptr) << id;
  // The game's own way in: the manager takes both tables and answers through the hooks.
  ItemInforManager& items = Build();
  // Build has set the fixture's empty catalogue, so finding the shipped one afterwards shows that
  // LoadContent replaced it.
  ASSERT_TRUE(items.LoadContent(E().Assets()));
  EXPECT_EQ(items.itemScoreData.TryGet(), shipped);
  GamePlayEvent::RandomTheme("Vampire Night");
  EXPECT_EQ(ItemEventRS::ItemGetScore(ItemType::Emotion, "10"), 5);
  EXPECT_EQ(ItemEventRS::ItemGetScore(ItemType::Emotion, "01"), 1);
}

TEST_F(ItemContent, EveryKindButBeardAndSkinHasASlotAndTheSetsSplitTheGarments) {
  std::set<ItemType> slotted;
  for (const auto& e : table->itemSlots.dicts)
    slotted.insert(e->Key->itemTypes.begin(), e->Key->itemTypes.end());
  for (int k = 0; k < kItemTypeCount; ++k) {
    const auto kind = static_cast<ItemType>(k);
    // These two kinds must stay out of every slot, and each other kind must be found in one.
    const bool none = kind == ItemType::Beard || kind == ItemType::Skin;
    EXPECT_EQ(slotted.count(kind), none ? 0u : 1u) << ItemTypeName(kind);
  }
  // Which main kinds' sets hold the slot of each garment and of the face.
  const std::pair<ItemType, std::set<ItemType>> garments[] = {
      {ItemType::Emotion, {ItemType::Shirt, ItemType::Dress, ItemType::FullOutfit}},
      {ItemType::Shirt, {ItemType::Shirt}},
      {ItemType::Skirt, {ItemType::Shirt}},
      {ItemType::Dress, {ItemType::Dress}},
      {ItemType::FullOutfit, {ItemType::FullOutfit}},
  };
  // Each garment is tested against all three sets, so a slot that is in one set too many fails
  // just like one that is absent. A skirt, for example, belongs with a shirt but not with a dress
  // or full outfit.
  for (const auto& [kind, mains] : garments) {
    const ItemSlot* slot = nullptr;
    for (const auto& e : table->itemSlots.dicts)
      if (e->Key->Holds(kind)) slot = e->Key.get();
    ASSERT_NE(slot, nullptr) << ItemTypeName(kind);
    for (ItemType main : kMainKinds)
      EXPECT_EQ(InSet(main, *slot), mains.count(main) == 1)
          << ItemTypeName(kind) << " in the set of " << ItemTypeName(main);
  }
}

TEST_F(ItemContent, WithAPerfectItemOfEveryKindTheStylistFinishesEveryLookWhereItsButtonHides) {
  // One perfect item of every slotted kind for every group, and one that never is.
  for (int k = 0; k < kItemTypeCount; ++k) {
    const auto kind = static_cast<ItemType>(k);
    // A kind without a list gives null and is passed over.
    if (auto* list = catalogue->MutableList(kind)) {
      for (int i = 0; i < 2; ++i) {
        auto entry = Entry(fmt::format("{}_{:02}", ItemTypeName(kind), i + 1), {});
        // The first entry of a kind, numbered 01, scores 5 in every group and the second, 02,
        // scores 3. A stylist that settles for the second fails the perfect-score check.
        for (const auto& g : table->themeGroup.dicts) entry.score.Add(g->Key, i == 0 ? 5 : 3);
        list->push_back(std::move(entry));
      }
    }
  }
  // With the basic themes done a draw no longer takes a basic-theme set, so the looks below do not
  // start from one.
  UserDataService::CompleteBasicTheme();
  Build();
  for (const auto& g : table->themeGroup.dicts) {
    // One theme stands for its whole group, because scores are kept by group and not by theme.
    manager->DrawTheme(g->Value.front());
    for (ItemType main : kMainKinds)
      EXPECT_TRUE(StylistFinishes(main)) << g->Key << " " << ItemTypeName(main);
  }
}

TEST_F(ItemContent, TheShippedCatalogueLetsTheStylistFinishEveryLook) {
  // Each slot outside a main kind's set must list a perfect item in every group (the table's
  // about).
  std::vector<std::string> missing;
  for (const auto& e : table->itemSlots.dicts) {
    // A slot found in all three sets, as the face's is, needs no item for this test to go ahead.
    // Any other slot needs at least one entry among its kinds, or the test is skipped with the
    // first kind of each such slot named.
    bool everywhere = true;
    for (ItemType main : kMainKinds) everywhere = everywhere && InSet(main, *e->Key);
    bool any = false;
    for (ItemType t : e->Key->itemTypes) any = any || !shipped->CLI(t).empty();
    if (!everywhere && !any)
      missing.push_back(std::string(ItemTypeName(e->Key->itemTypes.front())));
  }
  if (!missing.empty())
    GTEST_SKIP() << "the catalogue has no " << fmt::format("{}", fmt::join(missing, ", "))
                 << " yet";
  // Build now passes a null catalogue, so the shipped one has to be set before the first draw,
  // which reads the entries to list the perfect items.
  catalogue.reset();
  UserDataService::CompleteBasicTheme();
  Build();
  manager->itemScoreData = shipped;
  for (const auto& g : table->themeGroup.dicts) {
    manager->DrawTheme(g->Value.front());
    for (ItemType main : kMainKinds)
      EXPECT_TRUE(StylistFinishes(main)) << g->Key << " " << ItemTypeName(main);
  }
}

TEST_F(ItemContent, BasicThemeSetsPutOnPerfectItemsOfTheirMainKindsSet) {
  std::set<std::string> basicGroups;
  for (const char* t : kBasicThemes) basicGroups.insert(GroupOf(t));
  // Basic-theme sets are demanded only once the catalogue has a shirt or a dress to put in them.
  // Sets that do exist are checked either way.
  const bool clothes = !shipped->Shirt.empty() || !shipped->Dress.empty();
  for (const std::string& g : basicGroups) {
    if (clothes) {
      EXPECT_TRUE(table->itemInBasicTheme.Contains(g)) << g << " needs a basic-theme set";
    }
  }
  for (const auto& group : table->itemInBasicTheme.dicts) {
    EXPECT_TRUE(basicGroups.count(group->Key)) << group->Key << " is the group of no basic theme";
    // The look is worked out from the whole set before any slot is judged, since a shoe slot may
    // be listed ahead of the dress slot that decides it. Without a dress or full outfit it counts
    // as a shirt look.
    ItemType main = ItemType::Shirt;
    for (const auto& e : group->Value.dicts) {
      if (e->Key->Holds(ItemType::Dress))
        main = ItemType::Dress;
      else if (e->Key->Holds(ItemType::FullOutfit))
        main = ItemType::FullOutfit;
    }
    for (const auto& e : group->Value.dicts) {
      EXPECT_FALSE(e->Key->Holds(ItemType::Emotion))
          << group->Key << ": the face is the emotion slot's";
      EXPECT_TRUE(InSet(main, *e->Key))
          << group->Key << ": a slot outside the set of " << ItemTypeName(main);
      for (const auto& item : e->Value) {
        // The lookup goes by kind and id, and the name is compared afterwards, so an id that leads
        // to a different entry is caught.
        const auto* entry = shipped->Find(item.itemType, item.itemId);
        ASSERT_NE(entry, nullptr) << item.itemName;
        EXPECT_EQ(entry->itemName, item.itemName);
        EXPECT_EQ(entry->score.GetValueByKey(group->Key), 5)
            << item.itemName << " for " << group->Key;
      }
    }
  }
}

TEST_F(ItemContent, CharacterDataNamesBotsDressesThemAndRanksThePlayer) {
  const auto& names = characters->fakeName;
  EXPECT_EQ(names.size(), 101u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
      << "names are unique";
  for (const auto& n : names) {
    EXPECT_TRUE(n.size() >= 3 && n.size() <= 15) << n;
    // The character is taken as unsigned because isalpha is undefined for negative values. A
    // space, digit or hyphen fails the name.
    EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalpha(c); }))
        << n << " is one word";
  }
  // Only the drafts are copied over, so the lists compared below can come from nowhere but the
  // three load calls.
  CharacterSO reloaded;
  reloaded.fakeNameDraft1 = characters->fakeNameDraft1;
  reloaded.emoIdDraft2 = characters->emoIdDraft2;
  reloaded.hairIdDraft1 = characters->hairIdDraft1;
  reloaded.LoadFakeName();
  reloaded.LoadEmoId();
  reloaded.LoadHairId();
  EXPECT_EQ(reloaded.fakeName, names) << "the list is what its draft loads to";
  EXPECT_EQ(reloaded.emoIds, characters->emoIds);
  EXPECT_EQ(reloaded.hairIds, characters->hairIds);

  EXPECT_GE(characters->botForm.size(), 8u);
  for (std::size_t i = 0; i < characters->botForm.size(); ++i) {
    std::set<ItemType> kinds;
    for (const auto& e : characters->botForm[i].dicts) {
      EXPECT_TRUE(e->Value >= 1 && e->Value <= 3) << "plan " << i;
      EXPECT_NE(e->Key, ItemType::Skin);
      kinds.insert(e->Key);
    }
    // Counts kinds, not items: a plan with Shirt, Skirt, Hair, Emotion and Shoes gives 1 main and
    // 1 bottom and passes. A dress or full outfit must come with no bottom at all.
    const int mains = int(kinds.count(ItemType::Shirt)) + int(kinds.count(ItemType::Dress)) +
                      int(kinds.count(ItemType::FullOutfit));
    EXPECT_EQ(mains, 1) << "plan " << i << " is one kind of look";
    const int bottoms = int(kinds.count(ItemType::Pant)) + int(kinds.count(ItemType::Skirt));
    EXPECT_EQ(bottoms, kinds.count(ItemType::Shirt) ? 1 : 0) << "plan " << i;
    for (ItemType need : {ItemType::Hair, ItemType::Emotion, ItemType::Shoes})
      EXPECT_TRUE(kinds.count(need)) << "plan " << i;
  }

  const auto& ranks = characters->rankTitle.dicts;
  // Fatal, because front and back below need a list that is not empty.
  ASSERT_GE(ranks.size(), 5u);
  EXPECT_EQ(ranks.front()->Key, 0);
  EXPECT_EQ(ranks.front()->Value.title, "Newcomer");
  EXPECT_TRUE(ranks.back()->Key >= 100 && ranks.back()->Key <= 150) << ranks.back()->Key;
  // Strictly ascending, so two ranks cannot share a key. Starting at 1 leaves each step a rank
  // before it to compare with.
  for (std::size_t i = 1; i < ranks.size(); ++i)
    EXPECT_LT(ranks[i - 1]->Key, ranks[i]->Key) << "ascending";
  for (const auto& r : ranks) EXPECT_EQ(r->Value.color.a, 1.f) << r->Value.title;
}
