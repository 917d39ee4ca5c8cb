// The bot-body manager: presets by group table, one male rival per round after the first, and
// names dealt distinct within a round; and the shipped preset table.
#include <filesystem>
#include <functional>
#include <set>

#include "character/character_so.h"
#include "character/user_data.h"
#include "salon/bots/bot.h"
#include "salon/bots/bot_modify_manager.h"
#include "salon/bots/bot_modify_table.h"
#include "support/engine_fixture.h"

namespace {

// Sets up a manager with one preset per type and five inactive bots. A test switches on the bots
// it needs and reads the gender and preset that SetUpBotModify gave them.
class BotModify : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The profile is shared by all tests in the process, so the play count is cleared here and
    // again in TearDown.
    UserData::Instance().playCount = 0;
    manager = &W().CreateObject("BotModifyManager").AddComponent<BotModifyManager>();
    for (int t = 0; t < kBotModifyTypeCount; ++t) {
      auto& preset = W().CreateObject(kBotModifyTypeNames[static_cast<std::size_t>(t)]).AddComponent<BotModifyScaleValue>();
      preset._botScaleValues[ModifyPathType::Head] = 0.1f * static_cast<float>(t);  // tells the presets apart
      manager->_botModifies.Add(static_cast<BotModifyType>(t), preset);
    }
    // Bare bots: the manager reads only their place in the list and whether they are active.
    for (int i = 0; i < 5; ++i) {
      auto& o = W().CreateObject("Bot" + std::to_string(i));
      o.SetActive(false);  // no first frame: the bot would set itself up
      bots.push_back(&o.AddComponent<Bot>());
      // The order of this list matters: a bot's index picks its column in the group table.
      manager->_bots.emplace_back(*bots.back());
    }
    // More names than the five a round deals, so distinct names are possible with some to spare.
    names.fakeName = {"Ava", "Bo", "Cy", "Di", "Ed", "Fay", "Gus", "Hal"};
  }
  void TearDown() override {
    UserData::Instance().playCount = 0;
    EngineTest::TearDown();
  }
  // Answers None unless exactly one gender is set, so a bot that was never set up cannot pass for
  // male or female.
  GenderType GenderOf(int i) const {
    const auto& g = bots[static_cast<std::size_t>(i)]->Genders();
    return g.size() == 1 ? g.front() : GenderType::None;
  }
  int PresetOf(int i) const {
    const auto& v = bots[static_cast<std::size_t>(i)]->ScaleValues();
    const auto head = v.find(ModifyPathType::Head);
    // Undoes the marker from SetUp: preset 6 has a head value of 0.6, which times 10 plus 0.5
    // truncates to 6. The 0.5 guards against a product just under the whole number, and -1 means
    // no preset was applied.
    return head == v.end() ? -1 : static_cast<int>(head->second * 10 + 0.5f);
  }

  BotModifyManager* manager = nullptr;
  std::vector<Bot*> bots;
  CharacterSO names;
};

TEST(BotModifyGroups, RowsFollowThePlayCountAndTheTableIsFixed) {
  // Row 0 serves only the very first play. After that rows 1 to 4 repeat, so play count 5 is back
  // at row 1 and 11 gives (11 - 1) % 4 + 1 = 3.
  const int rows[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {8, 4}, {11, 3}};
  for (auto [count, row] : rows) EXPECT_EQ(BotModifyRow(count), row) << "play count " << count;
  using G = BotModifyGroupType;
  // One row per result of BotModifyRow and one column per bot in the manager's list.
  const auto table = MakeBotModifyGroups();
  EXPECT_EQ(table[0], (std::array{G::None, G::Group12, G::Random, G::Group34, G::Default}));
  EXPECT_EQ(table[1], (std::array{G::Group12, G::Group34, G::Group12, G::Default, G::Random}));
  EXPECT_EQ(table[2], (std::array{G::Group34, G::Default, G::Default, G::Group12, G::Random}));
  EXPECT_EQ(table[3], (std::array{G::Group56, G::Group12, G::Group34, G::Random, G::Default}));
  EXPECT_EQ(table[4], (std::array{G::Default, G::Random, G::Random, G::Random, G::Group34}));
}

TEST(BotModifyGroups, EachGroupDrawsOnlyItsPresets) {
  using T = BotModifyType;
  const std::pair<BotModifyGroupType, std::set<T>> groups[] = {
      {BotModifyGroupType::Group12, {T::Npc1, T::Npc2}}, {BotModifyGroupType::Group34, {T::Npc3, T::Npc4}},
      {BotModifyGroupType::Group56, {T::Npc5, T::Npc6}}, {BotModifyGroupType::None, {T::Default}},
      {BotModifyGroupType::Default, {T::Default}},
      {BotModifyGroupType::Random, {T::Npc1, T::Npc2, T::Npc3, T::Npc4, T::Npc5, T::Npc6, T::Default}}};
  for (const auto& [group, allowed] : groups) {
    std::set<T> seen;
    // Draws are random, so the count is high enough for every allowed preset to turn up. With
    // seven equally likely presets, the chance of missing one in 400 draws is around 1 in 10^26.
    for (int k = 0; k < 400; ++k) seen.insert(BotModifyManager::GetBotModifyType(group));
    EXPECT_EQ(seen, allowed) << static_cast<int>(group);
  }
}

TEST_F(BotModify, FirstRoundAllFemaleWithTheFirstRowsPresets) {
  // With play count 0 the first row applies, whose columns 3 and 4 are Group34 and Default. These
  // give a preset of 2 or 3 (Npc3 or Npc4) and 6.
  for (int i = 3; i < 5; ++i) {
    bots[static_cast<std::size_t>(i)]->Owner().SetActive(true);  // no frame passes: no first frame
    manager->SetUpBotModify(*bots[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(GenderOf(3), GenderType::Female);
  EXPECT_EQ(GenderOf(4), GenderType::Female);
  EXPECT_TRUE(PresetOf(3) == 2 || PresetOf(3) == 3) << "Group34";
  EXPECT_EQ(PresetOf(4), 6) << "Default";
}

TEST_F(BotModify, OneMalePerRoundAfterTheFirstAndInactiveBotsCountForNothing) {
  UserData::Instance().playCount = 2;
  for (int round = 0; round < 3; ++round) {
    // Starts a new round, in which one male may be dealt again. Each pass of the loop must end
    // with one, not just the first.
    manager->ResetAfterPlay();
    bots[0]->Owner().SetActive(false);
    // Called first on purpose: were an inactive bot counted, it would take the male's place and
    // bot 1 would come out female.
    manager->SetUpBotModify(*bots[0]);  // inactive: skipped, not the male
    for (int i = 1; i < 5; ++i) {
      bots[static_cast<std::size_t>(i)]->Owner().SetActive(true);
      manager->SetUpBotModify(*bots[static_cast<std::size_t>(i)]);
    }
    int males = 0;
    for (int i = 1; i < 5; ++i) males += GenderOf(i) == GenderType::Male ? 1 : 0;
    EXPECT_EQ(males, 1) << "round " << round;
    EXPECT_EQ(GenderOf(1), GenderType::Male) << "the first set up is the male";
    for (auto* b : bots) b->Owner().SetActive(false);
  }
}

TEST_F(BotModify, ABotOutsideTheListIsAFault) {
  // A valid bot, but never added to the manager's list, so it has no column in the table and the
  // lookup must throw.
  auto& stray = W().CreateObject("Stray").AddComponent<Bot>();
  EXPECT_THROW(manager->SetUpBotModify(stray), std::out_of_range);
}

TEST_F(BotModify, NamesAreDistinctInARoundAndDealtAfreshWhenUsedUp) {
  manager->characterData = names;
  // Called after the names are set, so that the deal is made from this list.
  manager->ResetAfterPlay();
  std::set<std::string> round;
  // A set swallows repeats, so a size of five proves that all five names differ.
  for (int i = 0; i < 5; ++i) round.insert(manager->GetRandomName());
  EXPECT_EQ(round.size(), 5u);
  for (const auto& n : round) EXPECT_NE(std::find(names.fakeName.begin(), names.fakeName.end(), n), names.fakeName.end());
  // Past the five, a fresh deal: names again, still from the list.
  const std::string more = manager->GetRandomName();
  // Only membership is checked, since after a fresh deal the name may repeat one from the first
  // five.
  EXPECT_NE(std::find(names.fakeName.begin(), names.fakeName.end(), more), names.fakeName.end());
}

TEST_F(BotModify, ShippedPresetTableIsCompleteAndChecked) {
  // Finds the content next to the folder of the test program, wherever the tests are started from:
  // for out/bin/tests it gives out/content. Reading /proc/self/exe works on Linux only.
  const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  ASSERT_TRUE(std::filesystem::exists(root / "tables" / "BotModify.json")) << "build the content target first";
  E().Assets().SetRoot(root);
  const BotModifyTable* table = E().Assets().LoadData<BotModifyTable>("BotModify");
  ASSERT_NE(table, nullptr);
  for (int t = 0; t < kBotModifyTypeCount; ++t) {
    BotModifyScaleValue& preset = W().CreateObject("P").AddComponent<BotModifyScaleValue>();
    ASSERT_TRUE(table->ApplyTo(static_cast<BotModifyType>(t), preset));
    // Each preset must carry all eleven body values, so that applying one leaves no value unset.
    EXPECT_EQ(preset.BotScaleValues().size(), 11u);
  }
  // Each edit breaks one rule of the table: an unknown body part, a value of 1.5 that is out of
  // range, a missing part, an unknown gender and a missing preset.
  const std::function<void(BotModifyTable&)> edits[] = {
      [](BotModifyTable& t) { t.presets["Npc3"].values["Tail"] = 0.5f; },
      [](BotModifyTable& t) { t.presets["Npc3"].values["Head"] = 1.5f; },
      [](BotModifyTable& t) { t.presets["Npc3"].values.erase("Foot"); },
      [](BotModifyTable& t) { t.presets["Npc3"].genders = {"Robot"}; },
      [](BotModifyTable& t) { t.presets.erase("Default"); },
  };
  for (const auto& edit : edits) {
    BotModifyTable bad;
    // Every edit starts from a new copy of the good presets, so the loaded table stays as it was
    // and each throw has a single cause.
    bad.presets = table->presets;
    edit(bad);
    EXPECT_THROW(bad.OnLoaded(), std::runtime_error);
  }
}

}  // namespace
