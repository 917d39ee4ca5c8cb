// Settings records: the shipped table, the data folder's overlay, and saving it back.
#include <fstream>

#include "engine/storage/write_fault.h"
#include "foundation/settings/build_settings.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/json_handle.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

using Kestal::Core::BuildSettings;
using Kestal::Core::GameSettings;

namespace {

// The defaults 0 and "never" let a test tell a field that was left alone from one that was loaded.
struct Login {
  int day = 0;
  std::string stamp = "never";
  // The order here is the order in the written JSON: day first, then stamp.
  static auto Fields() { return std::tuple{JSON_FIELD(Login, day), JSON_FIELD(Login, stamp)}; }
};

// Declares no file name for the data folder, so it can be read from its table but has nowhere to
// be saved.
struct Unnamed : Kestal::Core::SingletonDataAsset<Unnamed> {
  int x = 0;
  static auto Fields() { return std::tuple{JSON_FIELD(Unnamed, x)}; }
};

class Settings : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content.Write("tables/GameSettings.json", R"({"preparation_countdown": 150, "custom_body_price": 200})");
    // Must come before the first Instance call, which is when the table is read.
    E().Assets().SetRoot(content.Path());
  }
  void WriteOverlay(const std::string& text) {
    // An ofstream does not create missing folders and would drop the text silently. The temporary
    // stream closes at the end of its statement, so the file is complete before a record loads it.
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / "GameSettings.json") << text;
  }
  ContentRoot content;
};

}  // namespace

TEST_F(Settings, WithoutAFileTheTableValuesStand) {
  engine::log::Capture capture;
  GameSettings* s = GameSettings::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->preparation_countdown, 150);
  EXPECT_EQ(s->custom_body_price, 200);
  EXPECT_EQ(s->inter_ad_countdown, 45) << "a field the table does not name keeps its default";
  EXPECT_TRUE(capture.Contains("LoadFromPersistentData: File not found "));
  // A second call hands back the same record, so a change made through one pointer is seen by
  // later callers.
  EXPECT_EQ(GameSettings::Instance(), s);
}

TEST_F(Settings, TheOverlayChangesOnlyWhatItNamesAndIgnoresTheRest) {
  WriteOverlay(R"({"preparation_countdown": 120, "no_such_field": 3})");
  GameSettings* s = GameSettings::Instance();
  EXPECT_EQ(s->preparation_countdown, 120);
  // The 200 comes from the table, because the overlay is laid over the table's values and does not
  // replace the record.
  EXPECT_EQ(s->custom_body_price, 200);
}

TEST_F(Settings, ADamagedOverlayIsLoggedAndLeavesTheRecordWhole) {
  // The first text is valid JSON with a good field ahead of one of the wrong type, so applying
  // fields one by one would leave inter_ad_countdown at 1. The second does not parse, and the
  // third parses but is not an object.
  for (const char* damaged : {R"({"inter_ad_countdown": 1, "custom_body_price": "lots"})",
                              "{not json", "[1, 2]"}) {
    WriteOverlay(damaged);
    // Without a restart Instance would return the record loaded for the previous text and never
    // read this one. The root has to be set again afterwards.
    Restart();
    E().Assets().SetRoot(content.Path());
    engine::log::Capture capture;
    GameSettings* s = GameSettings::Instance();
    ASSERT_NE(s, nullptr) << damaged;
    EXPECT_EQ(s->inter_ad_countdown, 45) << "no half-applied overlay: " << damaged;
    EXPECT_EQ(s->custom_body_price, 200);
    EXPECT_TRUE(capture.Contains("GameSettings.json is damaged")) << capture.All();
  }
}

TEST_F(Settings, SavedTextListsTheFieldsInOrderAndLoadsBackTheSame) {
  GameSettings* s = GameSettings::Instance();
  s->break_time = true;
  s->admob_reward_id = "reward-7";
  s->SaveToPersistentData();
  std::ifstream in(DataDir() / "GameSettings.json");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // find returns an offset, so the smaller one belongs to the field written earlier.
  EXPECT_LT(text.find("inter_ad_countdown"), text.find("appopen_ad_countdown"));
  EXPECT_LT(text.find("custom_body_price"), text.find("admob_inter_id"));
  // Drops the record in memory, so the values checked below have to come from the files.
  Restart();
  E().Assets().SetRoot(content.Path());
  GameSettings* again = GameSettings::Instance();
  EXPECT_TRUE(again->break_time);
  EXPECT_EQ(again->admob_reward_id, "reward-7");
  EXPECT_EQ(again->preparation_countdown, 150);
}

TEST_F(Settings, AFailedSaveKeepsTheOldFile) {
  WriteOverlay(R"({"preparation_countdown": 99})");
  GameSettings* s = GameSettings::Instance();
  s->preparation_countdown = 1;
  // Only the write step fails and the other steps go through. The hook stays in force until it is
  // replaced, so it is cleared right after the save to spare later writes.
  engine::storage::SetWriteFaultHook([](engine::storage::WriteStep step, auto&, auto&) {
    return step == engine::storage::WriteStep::kWrite ? engine::storage::WriteFault::kFail
                                                      : engine::storage::WriteFault::kNone;
  });
  engine::log::Capture capture;
  // A failed write is logged and not thrown, so the caller carries on with the changed record in
  // memory.
  s->SaveToPersistentData();
  engine::storage::SetWriteFaultHook(nullptr);
  EXPECT_TRUE(capture.Contains("was not written, the old file stays"));
  std::ifstream in(DataDir() / "GameSettings.json");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The file is compared character by character: the new value 1 must not have reached it.
  EXPECT_EQ(text, R"({"preparation_countdown": 99})");
}

TEST_F(Settings, MissingTablesYieldNullAndAreTriedAgain) {
  engine::log::Capture capture;
  // A null result is not remembered: the table written next is found by the second call without a
  // restart.
  EXPECT_EQ(BuildSettings::Instance(), nullptr);
  content.Write("tables/BuildSettings.json", R"({"runtimeEnvironment": 1, "androidBundleVersionCode": "12"})");
  BuildSettings* b = BuildSettings::Instance();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->runtimeEnvironment, BuildSettings::RuntimeEnvironment::Production);
  EXPECT_EQ(b->androidBundleVersionCode, "12");
}

TEST_F(Settings, ARecordWithoutAFileNameCannotBeSaved) {
  content.Write("tables/Unnamed.json", "{}");
  // Loading works without a file name; only saving needs one, and it throws instead of logging.
  Unnamed* u = Unnamed::Instance();
  ASSERT_NE(u, nullptr);
  EXPECT_THROW(u->SaveToPersistentData(), std::logic_error);
}

TEST_F(Settings, PrefsRecordsSurviveARestartAndAMissingKeyChangesNothing) {
  Login untouched;
  // 4 is not the default, so a load that reset the record on a missing key would show up as 0.
  untouched.day = 4;
  JsonHandle::JsonLoadPrefs(&untouched, "LoginData", false);
  EXPECT_EQ(untouched.day, 4);
  EXPECT_EQ(untouched.stamp, "never");

  Login saved;
  saved.day = 9;
  saved.stamp = "2026-03-01";
  JsonHandle::JsonSavePrefs(&saved, "LoginData", false);
  // A null record stores no key at all. The type is spelled out because it cannot be deduced from
  // nullptr.
  JsonHandle::JsonSavePrefs<Login>(nullptr, "Nothing", false);
  Restart();
  Login loaded;
  JsonHandle::JsonLoadPrefs(&loaded, "LoginData", false);
  EXPECT_EQ(loaded.day, 9);
  EXPECT_EQ(loaded.stamp, "2026-03-01");
  EXPECT_FALSE(E().Prefs().HasKey("Nothing"));
  EXPECT_EQ(JsonHandle::ConvertObjectToJson(loaded), R"({"day":9,"stamp":"2026-03-01"})");
}
