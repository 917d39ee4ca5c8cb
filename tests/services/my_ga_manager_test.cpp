// Analytics checkpoints: each pair goes out once per installation, never after a later one, and
// the stored pair survives restarts and damage.
#include <gtest/gtest.h>

#include "character/user_data.h"
#include "events/my_ga_event.h"
#include "services/firebase_manager.h"
#include "services/my_ga_manager.h"
#include "services/service_fakes.h"

namespace {

// A checkpoint travels from a static MyGAEvent call, or a direct LogCheckPoint, through the
// MyGAManager component to the fake's event list and to a JSON record in the preferences. The
// record holds the highest pair sent, and a new pair passes only if its path is greater, or its
// path is equal and its checkpoint greater. SetUp finishes the dependency check first, because
// nothing is sent before it. Manager() steps a frame so that the stored pair is loaded before a
// test logs anything.
class Checkpoints : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Drops the user data, so a play count set by another test is not seen here.
    UserData::SetInstance(nullptr);
    Kestal::FirebaseManager::Instance();
    Frames(3);
  }
  MyGAManager& Manager() {
    auto& made = engine::CreateObject("MyGAManager").AddComponent<MyGAManager>();
    Frames(1);
    return made;
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& e : analytics.events) names.push_back(e.name);
    return names;
  }
  std::string Stored() { return E().Prefs().GetString(MyGAManager::kKey); }
};

using Names = std::vector<std::string>;

TEST_F(Checkpoints, AFreshInstallSendsTheFirstCheckpointOnceAndStoresIt) {
  MyGAManager& manager = Manager();
  EXPECT_TRUE(manager.IsCheckPointDataLoaded());
  EXPECT_EQ(Stored(), R"({"CheckPoint":"00_00"})") << "the first-time record is saved at once";

  MyGAEvent::LogTutorialCheckPoint(0, 1);
  // Equal to the stored pair, not beyond it, so it is dropped.
  MyGAEvent::LogTutorialCheckPoint(0, 1);
  EXPECT_EQ(Sent(), Names{"checkpoint_00_01"});
  EXPECT_EQ(Stored(), R"({"CheckPoint":"00_01"})");
}

TEST_F(Checkpoints, OnlyPairsBeyondTheHighestSentGoOutAndTheHighestSurvivesARestart) {
  Manager();
  UserData::Instance().playCount = 1;
  MyGAEvent::LogPlayCheckPoint();  // checkpoint 30
  // All of these lie below the 30 just sent on path 0, so none goes out.
  for (int c = 2; c <= 21; ++c) MyGAEvent::LogTutorialCheckPoint(0, c);
  MyGAEvent::LogTutorialCheckPoint(1, 0);  // a later path passes whatever its checkpoint
  MyGAEvent::LogTutorialCheckPoint(0, 99);
  EXPECT_EQ(Sent(), (Names{"checkpoint_00_30", "checkpoint_01_00"}));

  Restart();
  Install();
  // Cleared so that the last check sees only what is sent after the restart; the dependency check
  // and the manager also have to be set up again.
  analytics.events.clear();
  Kestal::FirebaseManager::Instance();
  Frames(3);
  MyGAManager& again = Manager();
  EXPECT_EQ(again.checkPointData->CheckPoint, "01_00");
  // Equal to the restored 01_00 and therefore dropped, while 01_01 is one beyond it and goes out.
  again.LogCheckPoint(1, 0);
  again.LogCheckPoint(1, 1);
  EXPECT_EQ(Sent(), Names{"checkpoint_01_01"});
}

TEST_F(Checkpoints, PlayCountsMapToTheirCheckpointsAndOthersSendNothing) {
  // From the fourth play on, every fifth count has a checkpoint: 4, 9, 14, 19. The loop runs to 25
  // to show that 24 does not continue the row.
  const std::map<int, int> mapped = {{1, 30}, {2, 31}, {3, 32}, {4, 33}, {9, 34}, {14, 35}, {19, 36}};
  for (int count = 0; count <= 25; ++count) {
    auto it = mapped.find(count);
    EXPECT_EQ(MyGAManager::PlayCheckPoint(count), it == mapped.end() ? std::nullopt : std::optional(it->second))
        << "play count " << count;
  }
  Manager();
  // The unmapped counts come first, while the record is still 00_00, so a checkpoint sent by
  // mistake would show instead of being dropped as too low.
  for (int count : {5, 8, 10, 13, 15, 18, 20, 40}) {
    UserData::Instance().playCount = count;
    MyGAEvent::LogPlayCheckPoint();
  }
  EXPECT_TRUE(analytics.events.empty());
  // Must rise, because a checkpoint lower than one already sent would be dropped.
  for (int count : {1, 2, 3, 4, 9, 14, 19}) {
    UserData::Instance().playCount = count;
    MyGAEvent::LogPlayCheckPoint();
  }
  EXPECT_EQ(Sent(), (Names{"checkpoint_00_30", "checkpoint_00_31", "checkpoint_00_32", "checkpoint_00_33",
                           "checkpoint_00_34", "checkpoint_00_35", "checkpoint_00_36"}));
}

TEST_F(Checkpoints, AThreeDigitCheckpointIsStoredWholeAndComparedByNumber) {
  MyGAManager& manager = Manager();
  manager.LogCheckPoint(0, 100);
  EXPECT_EQ(Stored(), R"({"CheckPoint":"00_100"})");
  manager.LogCheckPoint(0, 99);   // "00_99" would sort after "00_100" as text
  manager.LogCheckPoint(0, 101);
  EXPECT_EQ(Sent(), (Names{"checkpoint_00_100", "checkpoint_00_101"}));
}

TEST_F(Checkpoints, StoredTextThatIsNotJsonStartsAgainFromTheFirstTimeRecord) {
  // Stored before the manager exists, as the record is read when the component starts.
  E().Prefs().SetString(MyGAManager::kKey, "{not json");
  engine::log::Capture capture;
  MyGAManager& manager = Manager();
  EXPECT_TRUE(capture.Contains("MyGAManager Error loading tut data: ")) << capture.All();
  EXPECT_EQ(Stored(), R"({"CheckPoint":"00_00"})");
  manager.LogCheckPoint(0, 1);
  EXPECT_EQ(Sent(), Names{"checkpoint_00_01"});
}

TEST_F(Checkpoints, StoredTextThatIsNotTwoNumbersBlocksEveryCheckpointWithAWarning) {
  // The JSON around these texts parses, so the record is not reset as it is for broken JSON; the
  // fault only shows when a pair is compared.
  for (const char* text : {"0_1_2", "ab_01", "00_", "0001", ""}) {
    SCOPED_TRACE(text);
    analytics.events.clear();
    E().Prefs().SetString(MyGAManager::kKey, std::string(R"({"CheckPoint":")") + text + "\"}");
    MyGAManager& manager = Manager();
    engine::log::Capture capture;
    manager.LogCheckPoint(5, 5);
    MyGAEvent::LogTutorialCheckPoint(9, 9);
    // One warning for the direct call and one for the event.
    EXPECT_EQ(capture.Count("Invalid checkpoint data."), 2u);
    EXPECT_TRUE(analytics.events.empty());
    // Without this the next round would have two managers answering the same event, and the
    // warning count would be off.
    engine::Destroy(manager.Owner());
    Frames(1);
  }
}

TEST_F(Checkpoints, EventsRaisedWhileTheManagerIsDisabledAreLost) {
  MyGAManager& manager = Manager();
  manager.Owner().SetActive(false);
  MyGAEvent::LogTutorialCheckPoint(0, 5);
  manager.Owner().SetActive(true);
  // Lower than the 5 raised while disabled, yet it goes out: the lost event was neither queued nor
  // recorded as the highest.
  MyGAEvent::LogTutorialCheckPoint(0, 4);
  EXPECT_EQ(Sent(), Names{"checkpoint_00_04"});
}

TEST_F(Checkpoints, APlayCheckpointCarriesThePreviousTriggersFieldsButIgnoresThem) {
  Manager();
  MyGAEvent::LogTutorialCheckPoint(0, 3);
  // Play count 7 has no checkpoint, so the tutorial event stays the only one.
  UserData::Instance().playCount = 7;
  MyGAEvent::LogPlayCheckPoint();  // path 0, checkpoint 3 still in the shared record
  EXPECT_EQ(Sent(), Names{"checkpoint_00_03"});
}

}  // namespace
