/*
 * Drives the remote-config service through its fetch, activate and read cycle, then checks how a
 * ConfigValue's text is read as a bool, integer or double. The tests write a JSON file that stands
 * for the remote side and, for the failure modes, a services.json that picks how a fetch ends.
 * Completions arrive on another thread, so the fixture's wrappers turn every asynchronous call
 * into a blocking one through Await. Order matters throughout: the files are written before the
 * fetch that reads them, and fetched values show only after Activate.
 */
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/remote_config.h"
#include "services_fixture.h"

namespace {

using platform::ConfigValue;
using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::TaskState;
using platform::ValueSource;

// Waits for completions that arrive on the service's worker and notes the thread they ran on.
class RemoteConfigTest : public ServicesTest {
 protected:
  platform::RemoteConfigService& config = platform::RemoteConfig();

  // Runs `start`, which hands its completion a number, and waits for that number.
  int Await(const std::function<void(std::function<void(int)>)>& start) {
    // The completion captures these locals by reference, so Await has to stay in this frame until
    // the completion has run.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    int result = 0;
    start([&](int value) {
      std::lock_guard lock(m);
      result = value;
      // Written under the lock that the waiter takes again before it returns, so a test may read
      // ranOn after Await without a lock of its own.
      ranOn = std::this_thread::get_id();
      done = true;
      // Notifying with the mutex still held keeps the waiter from returning, and destroying cv,
      // while this call is in progress.
      cv.notify_all();
    });
    // Taken only after start has returned, so a completion that ran at once on the calling thread
    // would not deadlock. The predicate below covers a completion that came before the wait began.
    std::unique_lock lock(m);
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return done; }));
    return result;
  }

  TaskState Fetch() {
    // Await carries only an int, so the TaskState is cast to one inside the completion and back
    // again here.
    return static_cast<TaskState>(Await([&](std::function<void(int)> done) {
      config.FetchAsync(std::chrono::seconds(0), [done](TaskState s) { done(static_cast<int>(s)); });
    }));
  }
  bool Activate() {
    return Await([&](std::function<void(int)> done) { config.ActivateAsync([done](bool a) { done(a ? 1 : 0); }); }) == 1;
  }
  void SetDefaults(std::map<std::string, std::string> defaults) {
    // This completion has no result, so it passes 1 merely to release the wait. Moving the map
    // inside the lambda is fine because Await calls start once.
    Await([&](std::function<void(int)> done) { config.SetDefaultsAsync(std::move(defaults), [done] { done(1); }); });
  }
  void WriteRemote(const std::string& text) {
    std::filesystem::create_directories(DataDir());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following fetch opens the file.
    std::ofstream(DataDir() / "remote_config.json") << text;
  }

  std::thread::id ranOn;
};

TEST_F(RemoteConfigTest, ValuesComeFromRemoteThenDefaultsThenNothing) {
  // One value of each JSON kind: number, string, boolean and object. All are read back through a
  // text form, and the object returns without its space, as {"a":1}.
  WriteRemote(R"({"inter_ad_countdown": 45, "dev_inter_ad_countdown": "30", "require_network": true, "odd": {"a": 1}})");
  SetDefaults({{"inter_ad_countdown", "60"}, {"preparation_countdown", "180"}});
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(config.GetValue("inter_ad_countdown").source, ValueSource::Default);

  EXPECT_EQ(Fetch(), TaskState::Completed);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(config.Info().status, LastFetchStatus::Success);
  EXPECT_EQ(config.GetValue("inter_ad_countdown").text, "60") << "fetched values wait for activation";
  EXPECT_TRUE(Activate());
  EXPECT_NE(ranOn, std::this_thread::get_id());
  // No fetch happened since the last activation, so there is nothing to swap in and the result is
  // false.
  EXPECT_FALSE(Activate()) << "nothing new to activate";

  const ConfigValue remote = config.GetValue("inter_ad_countdown");
  EXPECT_EQ(remote.source, ValueSource::Remote);
  EXPECT_EQ(remote.Long(), 45);
  EXPECT_EQ(config.GetValue("dev_inter_ad_countdown").text, "30");
  EXPECT_EQ(config.GetValue("require_network").Bool(), true);
  EXPECT_EQ(config.GetValue("odd").text, R"({"a":1})");
  EXPECT_EQ(config.GetValue("preparation_countdown").source, ValueSource::Default);
  // A key in neither set still gives a usable value, with empty text and the Static source, so
  // callers need no null check.
  const ConfigValue none = config.GetValue("missing");
  EXPECT_EQ(none.source, ValueSource::Static);
  EXPECT_EQ(none.text, "");

  // The file is read at each fetch: a later one sees the change.
  WriteRemote(R"({"inter_ad_countdown": 20})");
  EXPECT_EQ(Fetch(), TaskState::Completed);
  EXPECT_TRUE(Activate());
  EXPECT_EQ(config.GetValue("inter_ad_countdown").Long(), 20);
  // Activation replaces the whole remote set and does not merge into it. require_network was only
  // in the first file and has no default, so it falls through to Static.
  EXPECT_EQ(config.GetValue("require_network").source, ValueSource::Static) << "no longer sent";
}

TEST_F(RemoteConfigTest, FailureModesFromTheServicesFile) {
  struct Case {
    const char* services;
    TaskState state;
    LastFetchStatus status;
    FetchFailureReason reason;
  };
  // The task's state and the recorded status are separate: in the "pending" mode the task
  // completes while Info still says Pending, and Invalid is the reason when no failure was
  // recorded.
  const Case cases[] = {
      {R"({"remote_config": "throttled"})", TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
      {R"({"remote_config": "error"})", TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
      {R"({"remote_config": "pending"})", TaskState::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid},
      {R"({"remote_config": "canceled"})", TaskState::Canceled, LastFetchStatus::Pending, FetchFailureReason::Invalid},
      {R"({"failed_start": ["remote_config"]})", TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
  };
  WriteRemote(R"({"inter_ad_countdown": 45})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.services);
    // Clears the status and reason left by the previous case. Without it a Pending case could show
    // the Failure of the one before.
    platform::local::ResetServices();
    WriteServices(c.services);
    // Taken before the fetch so that the lower bound holds however long the fetch takes. The two
    // limits put the end of throttling about one hour ahead, with a minute of slack on each side.
    const auto before = std::chrono::system_clock::now();
    EXPECT_EQ(Fetch(), c.state);
    const platform::FetchInfo info = config.Info();
    EXPECT_EQ(info.status, c.status);
    EXPECT_EQ(info.reason, c.reason);
    if (c.reason == FetchFailureReason::Throttled) {
      EXPECT_GE(info.throttledEndTime, before + std::chrono::minutes(59));
      EXPECT_LE(info.throttledEndTime, std::chrono::system_clock::now() + std::chrono::minutes(61));
    }
    Activate();
    // The file on disk does offer 45 for this key and no default is set, so a value leaking
    // through a failed fetch would show as Remote.
    EXPECT_EQ(config.GetValue("inter_ad_countdown").source, ValueSource::Static) << "a failed fetch brings no values";
  }
}

TEST_F(RemoteConfigTest, BrokenFileFailsTheFetchNamingIt) {
  WriteRemote(R"({"inter_ad_countdown": 4)");
  engine::log::Capture log;
  EXPECT_EQ(Fetch(), TaskState::Faulted);
  EXPECT_EQ(config.Info().status, LastFetchStatus::Failure);
  EXPECT_EQ(config.Info().reason, FetchFailureReason::Error);
  EXPECT_TRUE(log.Contains("error: RemoteConfig: " + (DataDir() / "remote_config.json").string())) << log.All();

  // No file at all: the remote side sends nothing, and that is a success.
  std::filesystem::remove(DataDir() / "remote_config.json");
  EXPECT_EQ(Fetch(), TaskState::Completed);
  EXPECT_EQ(config.Info().status, LastFetchStatus::Success);
}

// A fetch asked for from the completion of SetDefaultsAsync, on the worker, as the game does.
TEST_F(RemoteConfigTest, FetchFromTheWorkerUsesTheMainThreadsSetup) {
  WriteServices(R"({"remote_config": "throttled"})");
  // The wait ends only when the inner fetch completes: done is copied into both lambdas, and the
  // outer one never calls it. The throttled mode is written on the test's thread and must be seen
  // by a fetch started on the worker.
  const auto state = Await([&](std::function<void(int)> done) {
    config.SetDefaultsAsync({}, [this, done] {
      config.FetchAsync(std::chrono::seconds(0), [done](TaskState s) { done(static_cast<int>(s)); });
    });
  });
  EXPECT_EQ(static_cast<TaskState>(state), TaskState::Faulted);
  EXPECT_EQ(config.Info().reason, FetchFailureReason::Throttled);
}

TEST(ConfigValueTest, ReadingsTakeOnlyWhatFits) {
  struct Case {
    const char* text;
    std::optional<bool> b;
    std::optional<long long> l;
    std::optional<double> d;
  };
  // A reading is empty unless the whole text fits its type. "5000000000" is too big for 32 bits
  // but fits long long, "99999999999999999999" fits only a double, and spaces, trailing letters,
  // "inf" and "nan" fit nothing. "1" and "0" are both booleans and numbers, while "60" is no
  // boolean.
  const Case cases[] = {
      {"60", std::nullopt, 60, 60.0},
      {"-7", std::nullopt, -7, -7.0},
      {"+7", std::nullopt, 7, 7.0},
      {"1", true, 1, 1.0},
      {"0", false, 0, 0.0},
      {"TRUE", true, std::nullopt, std::nullopt},
      {"false", false, std::nullopt, std::nullopt},
      {"2.5", std::nullopt, std::nullopt, 2.5},
      {"5000000000", std::nullopt, 5000000000LL, 5e9},
      {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
      {"12 ", std::nullopt, std::nullopt, std::nullopt},
      {" 12", std::nullopt, std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"+-3", std::nullopt, std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"yes", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const ConfigValue v{c.text, ValueSource::Remote};
    EXPECT_EQ(v.Bool(), c.b) << '"' << c.text << '"';
    EXPECT_EQ(v.Long(), c.l) << '"' << c.text << '"';
    EXPECT_EQ(v.Double(), c.d) << '"' << c.text << '"';
  }
  EXPECT_STREQ(platform::ValueSourceName(ValueSource::Remote), "RemoteValue");
  EXPECT_STREQ(platform::ValueSourceName(ValueSource::Default), "DefaultValue");
}

}  // namespace
