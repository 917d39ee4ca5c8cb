// The player profile: first start, stored text, unlock payments and the events they raise.
#include "character/item_event_rs.h"
#include "character/user_data_service.h"
#include "engine/events/event_bus.h"
#include "events/body_ui_event.h"
#include "events/game_play_event.h"
#include "events/item_event.h"
#include "support/engine_fixture.h"

namespace {

// Writes three kinds of event into one list, so a test can check the order between kinds as well
// as the number of events.
struct Ear : engine::Component {
  std::vector<std::string> heard;
  void OnCreated() override {
    engine::Bus::Listen<GamePlayEvent>(this);
    engine::Bus::Listen<ItemEvent>(this);
    engine::Bus::Listen<BodyUIEvent>(this);
  }
  // Records the enumerator's number, so the expected strings depend on the order of the enum: a
  // new enumerator placed ahead of these changes them.
  void OnBusEvent(const GamePlayEvent& e) { heard.push_back("game" + std::to_string(int(e.EventType))); }
  void OnBusEvent(const ItemEvent& e) { heard.push_back("unlock " + e.itemName); }
  void OnBusEvent(const BodyUIEvent& e) { heard.push_back("body" + std::to_string(int(e.EventType))); }
};

class Profile : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Drops the profile left by an earlier test. Tests that never load still count on a fresh one
    // with 500 gold.
    UserData::SetInstance(nullptr);
    ear = &engine::CreateObject("Ear").AddComponent<Ear>();
  }
  // Asks for the instance at each use, because a reference kept from before SetInstance(nullptr)
  // would not follow the change of profile.
  UserData& P() { return UserData::Instance(); }
  Ear* ear = nullptr;
};

const std::string kUpdate = "game2", kWatchAds = "game5", kConvert = "game6";

}  // namespace

TEST_F(Profile, AFirstStartHasTheFirstTimeValues) {
  UserDataService::LoadUserData();
  EXPECT_EQ(P().gold, 500);
  EXPECT_EQ(P().star, 0);
  EXPECT_EQ(P().music, 1);
  EXPECT_EQ(P().sound, 1);
  EXPECT_EQ(P().playCount, 0);
  EXPECT_FALSE(P().canSkip);
  EXPECT_TRUE(P().unlockedItems.empty());
}

TEST_F(Profile, AStoredProfileLoadsKeyByKeyAndSurvivesARestart) {
  // The text leaves out playedTheme and music on purpose, to show that their first-time values
  // stay.
  E().Prefs().SetString("UserData", R"({"playCount":3,"gold":42,"star":7,"unlockedItems":["Hair30"]})");
  UserDataService::LoadUserData();
  EXPECT_EQ(P().gold, 42);
  EXPECT_EQ(P().playCount, 3);
  EXPECT_TRUE(P().playedTheme.empty()) << "a missing key keeps the first-time value";
  EXPECT_EQ(P().music, 1);
  UserDataService::AddStar(5);
  UserDataService::SaveUserData();
  Restart();
  // Without this the old object in memory could supply the 12 stars (7 stored + 5 added); now they
  // have to come from the saved text.
  UserData::SetInstance(nullptr);
  UserDataService::LoadUserData();
  EXPECT_EQ(P().star, 12);
  EXPECT_TRUE(UserDataService::CheckUnlock("Hair30"));
}

TEST_F(Profile, AnUnreadableProfileIsKeptAsideAndTheGameGoesOn) {
  // The text is broken twice over: gold is a string and the closing brace is missing.
  E().Prefs().SetString("UserData", R"({"gold":"lots")");
  UserDataService::LoadUserData();
  EXPECT_EQ(P().gold, 500);
  EXPECT_EQ(E().Prefs().GetString("UserData.unreadable"), R"({"gold":"lots")");
}

// The price equals the gold held, so 300 of 300 is enough and leaves 0. The gold update is heard
// before the unlock.
TEST_F(Profile, UnlockingAnItemPaysRecordsAndAnnounces) {
  P().gold = 300;
  bool ran = false;
  UserDataService::TryUnlockItem(300, "Shirt05", [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(P().gold, 0);
  EXPECT_TRUE(UserDataService::CheckUnlock("Shirt05"));
  EXPECT_EQ(ear->heard, (std::vector<std::string>{kUpdate, "unlock Shirt05"}));
}

// One gold short, for an item and then for a body. No kUpdate is heard, which fits the gold
// staying at 299.
TEST_F(Profile, ShortOfGoldOffersGoldAndDoesNotRunTheCallback) {
  P().gold = 299;
  bool ran = false;
  UserDataService::TryUnlockItem(300, "Shirt05", [&] { ran = true; });
  UserDataService::TryUnlockCustomBody(300, "FeTall", [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(P().gold, 299);
  EXPECT_EQ(ear->heard, (std::vector<std::string>{kWatchAds, "body3", kWatchAds}));
}

TEST_F(Profile, AnOwnedItemTurnsIntoItsPriceInGold) {
  P().unlockedItems = {"Hat02"};
  // The owned item pays out the 500 given by this callback, not the 900 passed to TryUnlockItem:
  // 500 + 500 = 1000.
  const int token = ItemEventRS::AddItemPrice([](const std::string&) { return 500; });
  bool ran = false;
  UserDataService::TryUnlockItem(900, "Hat02", [&] { ran = true; });
  // Taken off again so that the price does not carry over into later tests.
  ItemEventRS::RemoveItemPrice(token);
  EXPECT_TRUE(ran);
  EXPECT_EQ(P().gold, 1000);
  EXPECT_EQ(P().unlockedItems.size(), 1u);
  EXPECT_EQ(ear->heard, (std::vector<std::string>{kUpdate, kConvert}));
}

// Unlike an owned item, an owned body pays nothing back: gold stays at 500 and no event is raised.
TEST_F(Profile, AnOwnedBodyRunsAtOnceWithoutPaying) {
  P().unlockedBodies = {"FeTall"};
  bool ran = false;
  UserDataService::TryUnlockCustomBody(300, "FeTall", [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(P().gold, 500);
  EXPECT_TRUE(ear->heard.empty());
}

TEST_F(Profile, CurrenciesStopAtTheLimitAndStarsRaiseNoEvent) {
  // Added to the 500 already there, this would overflow an int, so the sum has to be held at the
  // limit.
  UserDataService::AddGold(std::numeric_limits<int>::max());
  EXPECT_EQ(UserDataService::GetGold(), std::numeric_limits<int>::max());
  UserDataService::RewardPlayer(10, 5);
  EXPECT_EQ(UserDataService::GetGold(), std::numeric_limits<int>::max());
  UserDataService::AddStar(std::numeric_limits<int>::max());
  UserDataService::AddStar(1);
  EXPECT_EQ(UserDataService::GetStar(), std::numeric_limits<int>::max());
  // One update comes from AddGold and one from RewardPlayer, though the latter could not raise the
  // gold any further. The two AddStar calls add none.
  EXPECT_EQ(ear->heard, (std::vector<std::string>{kUpdate, kUpdate}));
}

// The count is of plays, not of different themes, and a reset removes both copies at once.
TEST_F(Profile, PlayedThemesKeepDuplicates) {
  UserDataService::AddPlayedTheme("Garden Party");
  UserDataService::AddPlayedTheme("Garden Party");
  EXPECT_EQ(UserDataService::PlayedThemeCount(), 2);
  UserDataService::ResetPlayedTheme();
  EXPECT_FALSE(UserDataService::CheckPlayedTheme("Garden Party"));
}
