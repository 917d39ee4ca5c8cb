// Remote configuration: keys by environment, which values are written and how, the failure
// modes, and the thread every outcome is reported on.
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/settings/game_settings.h"
#include "services/firebase_manager.h"
#include "services/remote_config_manager.h"
#include "services/service_fakes.h"

using Kestal::RemoteConfigManager;
using Kestal::Core::GameSettings;
using platform::FetchFailureReason;
using platform::LastFetchStatus;

namespace {

// RemoteConfigManager runs here against the fake `remoteConfig`, which completes its tasks on
// worker threads, and the tests check what reaches GameSettings, the saved GameSettings.json and
// the two outcome events. Start() builds the manager on an inactive object, subscribes to both
// events, switches it on and steps frames until its status is Finished. The frames matter because
// the outcome is reported on the main thread, which is the test's own. Values to be fetched and
// files to be loaded therefore have to be in place before Start().
class RemoteConfig : public ServicesTest {
 protected:
  // The manager on an inactive object, switched on as the dependency check's success would.
  RemoteConfigManager& Start() {
    auto& object = engine::CreateObject("RemoteConfigManager");
    // Inactive before the component is added, so that it cannot begin until both handlers are
    // subscribed.
    object.SetActive(false);
    auto& manager = object.AddComponent<RemoteConfigManager>();
    manager.OnRemoteConfigUpdated([this] { succeeded.push_back(std::this_thread::get_id()); });
    manager.OnRemoteConfigUnavailable([this] { failed.push_back(std::this_thread::get_id()); });
    Frames(2);
    EXPECT_EQ(manager.GetManagerStatus(), Kestal::Core::ManagerStatus::Idle) << "inactive until switched on";
    manager.OnFirebaseAvailable();
    // Frames alone could outrun the worker threads, so each round also sleeps. 2000 rounds of 200
    // microseconds give the workers at least 0.4 seconds, after which a hang turns into a failed
    // check below.
    for (int i = 0; i < 2000 && manager.GetManagerStatus() != Kestal::Core::ManagerStatus::Finished; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(manager.GetManagerStatus(), Kestal::Core::ManagerStatus::Finished);
    return manager;
  }
  GameSettings& Settings() { return *GameSettings::Instance(); }
  bool FileWritten() const { return std::filesystem::exists(DataDir() / "GameSettings.json"); }
  engine::json::Json File() const {
    std::ifstream in(DataDir() / "GameSettings.json");
    return engine::json::Json::parse(in);
  }
  // Thread ids instead of flags: the length tells how often an event fired, the content on which
  // thread.
  std::vector<std::thread::id> succeeded, failed;
};

TEST_F(RemoteConfig, ADevelopmentBuildReadsPrefixedKeysAndSavesTheSettings) {
  // A development build looks up "dev_" plus the field name, so the bare key with 99 is a decoy
  // and the field keeps its 180.
  remoteConfig.remote = {{"dev_inter_ad_countdown", "30"}, {"preparation_countdown", "99"}};
  RemoteConfigManager& manager = Start();
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(Settings().inter_ad_countdown, 30);
  EXPECT_EQ(Settings().preparation_countdown, 180) << "the bare key is not this build's";
  EXPECT_EQ(succeeded, std::vector{std::this_thread::get_id()});
  EXPECT_TRUE(failed.empty());
  ASSERT_TRUE(FileWritten());
  EXPECT_EQ(File()["inter_ad_countdown"], 30);
  // With an expiration of zero no earlier fetch counts as fresh, so new values are asked for each
  // time.
  EXPECT_EQ(remoteConfig.cacheExpiration, std::chrono::seconds(0));
  // Proves that the completions did arrive on other threads, which gives the main thread check on
  // `succeeded` its meaning.
  for (std::thread::id id : remoteConfig.completionThreads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(RemoteConfig, TheDefaultsAreTheSettingsUnderBareNamesAsText) {
  Start();
  // Read after Start(), which is when the manager hands the defaults over. They have no "dev_"
  // prefix, although this build fetches prefixed keys.
  const auto& d = remoteConfig.defaults;
  EXPECT_EQ(d.size(), 13u);
  EXPECT_EQ(d.at("inter_ad_countdown"), "45");
  EXPECT_EQ(d.at("break_time"), "false");
  EXPECT_EQ(d.at("admob_inter_id"), Settings().admob_inter_id) << "a text is its own value, not quoted";
}

TEST_F(RemoteConfig, AProductionBuildReadsBareKeys) {
  // Written before Start() so that the manager finds the environment when it forms its keys.
  WriteTable("BuildSettings", R"({"runtimeEnvironment": 1})");
  remoteConfig.remote = {{"inter_ad_countdown", "20"}, {"dev_appopen_ad_countdown", "1"}};
  Start();
  EXPECT_EQ(Settings().inter_ad_countdown, 20);
  // The prefixed key offered 1, but this build ignores it and the field stays at 10.
  EXPECT_EQ(Settings().appopen_ad_countdown, 10);
}

TEST_F(RemoteConfig, ValuesConvertByTheFieldsTypeAndOnesThatDoNotFitAreLoggedAndKept) {
  // The first four entries convert, with "1" accepted for a flag. The other five do not fit their
  // fields: a number out of range, a fraction for an integer, and texts that are no number or
  // flag.
  remoteConfig.remote = {
      {"dev_inter_ad_countdown", "60"},           {"dev_break_time", "true"},
      {"dev_admob_inter_id", "secondary-inter"},  {"dev_require_network", "1"},
      {"dev_preparation_countdown", "5000000000"},  // beyond 32 bits
      {"dev_custom_body_price", "12.5"},          {"dev_break_time_countdown", "sixty"},
      {"dev_break_time_camping", ""},             {"dev_rate_app_after_play_time", "maybe"},
  };
  engine::log::Capture capture;
  Start();
  EXPECT_EQ(Settings().inter_ad_countdown, 60);
  EXPECT_TRUE(Settings().break_time);
  EXPECT_EQ(Settings().admob_inter_id, "secondary-inter");
  EXPECT_TRUE(Settings().require_network);
  // Kept at its old value; a plain cast of 5000000000 to 32 bits would have given 705032704.
  EXPECT_EQ(Settings().preparation_countdown, 180);
  EXPECT_EQ(Settings().custom_body_price, 150);
  EXPECT_EQ(Settings().break_time_countdown, 60);
  EXPECT_EQ(Settings().break_time_camping, 5);
  EXPECT_EQ(Settings().rate_app_after_play_time, 3);
  for (const char* key : {"dev_preparation_countdown", "dev_custom_body_price", "dev_break_time_countdown",
                          "dev_break_time_camping", "dev_rate_app_after_play_time"}) {
    EXPECT_TRUE(capture.Contains(std::string(key) + " = ")) << key << "\n" << capture.All();
  }
  EXPECT_EQ(succeeded.size(), 1u) << "bad values do not fail the update";
  // The save writes the settings as they stand after conversion, so the rejected text does not
  // reach the file.
  EXPECT_EQ(File()["preparation_countdown"], 180);
}

TEST_F(RemoteConfig, AValueNotFromTheRemoteSideLeavesTheFieldAsLoaded) {
  std::filesystem::create_directories(DataDir());
  // In place before the settings are loaded, so the field starts at 120 and not at the built-in
  // 180. An unwanted write-back would show as a change from 120.
  std::ofstream(DataDir() / "GameSettings.json") << R"({"preparation_countdown": 120})";
  remoteConfig.remote = {{"dev_custom_body_price", "200"}};
  engine::log::Capture capture;
  Start();
  EXPECT_EQ(Settings().preparation_countdown, 120);
  EXPECT_EQ(Settings().custom_body_price, 200);
  EXPECT_EQ(File()["preparation_countdown"], 120);
  // The log line names the key, the field, its type and the source that caused the value to be
  // skipped.
  EXPECT_TRUE(capture.Contains("dev_preparation_countdown \n preparation_countdown (32-bit integer) - StaticValue"))
      << capture.All();
}

TEST_F(RemoteConfig, EveryFailureIsReportedOnTheMainThreadAndChangesNothing) {
  struct Case {
    platform::TaskState state;
    platform::FetchInfo info;
    const char* line;
  };
  // A whole number of days after the epoch (20454 times 86400 seconds), so the expected text is
  // midnight in UTC.
  const auto throttledUntil = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
  // The first three rows differ by their fetch info, among them a task that completed while its
  // status is still pending. The last is told apart by its canceled state.
  const Case cases[] = {
      {platform::TaskState::Faulted, {LastFetchStatus::Failure, FetchFailureReason::Throttled, {}, throttledUntil},
       "RemoteConfigManager: Fetch throttled until 2026-01-01 00:00:00"},
      {platform::TaskState::Faulted, {LastFetchStatus::Failure, FetchFailureReason::Error},
       "RemoteConfigManager: Fetch failed for unknown reason"},
      {platform::TaskState::Completed, {LastFetchStatus::Pending}, "RemoteConfigManager: Latest Fetch call still pending."},
      {platform::TaskState::Canceled, {static_cast<LastFetchStatus>(7)}, "RemoteConfigManager:FetchComplete: Fetch canceled."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    remoteConfig.fetchState = c.state;
    remoteConfig.info = c.info;
    // A usable value is on offer in every case, so the unchanged 45 shows that a failed fetch is
    // not applied.
    remoteConfig.remote = {{"dev_inter_ad_countdown", "1"}};
    // The lists belong to the fixture and would otherwise carry the events of the previous case
    // into this one.
    succeeded.clear();
    failed.clear();
    engine::log::Capture capture;
    RemoteConfigManager& manager = Start();
    EXPECT_TRUE(capture.Contains(c.line)) << capture.All();
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(failed, std::vector{std::this_thread::get_id()});
    EXPECT_TRUE(succeeded.empty());
    EXPECT_EQ(Settings().inter_ad_countdown, 45);
    EXPECT_FALSE(FileWritten());
    engine::Destroy(manager.Owner());
    Frames(1);
    // Waits for this case's workers, so none of them is still running when the next case changes
    // the fake.
    remoteConfig.Join();
  }
}

TEST_F(RemoteConfig, TheSuccessEventFollowsTheWriteBackAndTheSave) {
  remoteConfig.remote = {{"dev_inter_ad_countdown", "33"}};
  // Built by hand instead of with Start(), because the handler has to look at the settings and the
  // file at the very moment of the event.
  auto& object = engine::CreateObject("RemoteConfigManager");
  object.SetActive(false);
  auto& manager = object.AddComponent<RemoteConfigManager>();
  // -1 stands for "not called yet" and ends the wait below once the handler replaces it.
  int seen = -1;
  bool saved = false;
  manager.OnRemoteConfigUpdated([&] {
    seen = Settings().inter_ad_countdown;
    saved = FileWritten();
  });
  manager.OnFirebaseAvailable();
  for (int i = 0; i < 2000 && seen < 0; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(seen, 33);
  EXPECT_TRUE(saved);
}

TEST_F(RemoteConfig, TheDependencyCheckSwitchesItOnOrFailsIt) {
  for (auto answer : {platform::DependencyStatus::Available, platform::DependencyStatus::UnavailableMissing}) {
    analytics.answer = answer;
    remoteConfig.remote = {{"dev_inter_ad_countdown", "44"}};
    auto& firebase = Kestal::FirebaseManager::Instance();
    auto& object = engine::CreateObject("RemoteConfigManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<RemoteConfigManager>();
    // Subscribed before any frame runs, so the check's answer cannot come and go unnoticed.
    manager.FollowDependencyCheck(firebase);
    // A failed check also leads to Finished, with the object still inactive, so the wait ends in
    // both rounds and IsInitialized tells them apart.
    for (int i = 0; i < 2000 && manager.GetManagerStatus() != Kestal::Core::ManagerStatus::Finished; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const bool available = answer == platform::DependencyStatus::Available;
    EXPECT_EQ(object.ActiveSelf(), available);
    EXPECT_EQ(manager.IsInitialized(), available);
    EXPECT_EQ(Settings().inter_ad_countdown, available ? 44 : 45);
    // Removed so that Instance() makes a new manager in the next round, which runs the check again
    // with the other answer.
    engine::Destroy(firebase.Owner());
    engine::Destroy(object);
    Frames(1);
    remoteConfig.Join();
    // The settings object outlives the round, so without this reset the 44 would still be there
    // when the second round expects 45.
    Settings().inter_ad_countdown = 45;
  }
}

TEST_F(RemoteConfig, ACompletionAfterTheManagerIsGoneIsDropped) {
  auto& object = engine::CreateObject("RemoteConfigManager");
  // This object stays active, so the manager starts by itself in the next frame without
  // OnFirebaseAvailable.
  auto& manager = object.AddComponent<RemoteConfigManager>();
  manager.OnRemoteConfigUpdated([this] { succeeded.push_back(std::this_thread::get_id()); });
  Frames(1);  // first frame: defaults handed over, the answer is on its way
  engine::Destroy(object);
  Frames(1);
  // Joining after the destruction makes sure that the completion has really run with the manager
  // gone. The frames after it give any work queued for the main thread the chance to run before
  // the checks.
  remoteConfig.Join();
  Frames(5);
  EXPECT_TRUE(succeeded.empty());
  EXPECT_FALSE(FileWritten());
}

}  // namespace
