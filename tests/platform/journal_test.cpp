/*
 * Drives analytics and attribution, then reads back the JSON Lines files they leave in the data
 * directory and compares them field by field. A pause, a quit or FlushJournals writes the events
 * out, so each test does one of these before it looks at a file. Analytics records only after a
 * dependency check that came back Available, attribution only after a Start with a key that is not
 * empty. Parameters are compared as dumped text, which makes the order of the fields part of the
 * check.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/local/journal.h"
#include "services_fixture.h"

namespace {

using json = nlohmann::ordered_json;  // the files keep their fields' order
using platform::AnalyticsParameter;
using platform::DependencyStatus;

// A file that can't be opened gives an empty list. A blank or cut-off line makes json::parse
// throw, which fails the test.
std::vector<json> Lines(const std::filesystem::path& file) {
  std::vector<json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
  return out;
}

class JournalTest : public ServicesTest {
 protected:
  DependencyStatus Check() {
    // Starts as a failure, so that an answer that doesn't come can't pass for Available.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    platform::Analytics().CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    Frames(1);
    return status;
  }
};

TEST_F(JournalTest, AnalyticsRecordsOnlyAfterTheDependencyCheck) {
  platform::Analytics().LogEvent("too_early", {});
  EXPECT_EQ(Check(), DependencyStatus::Available);
  // One value each of text, floating point and integer. The LL keeps 204 an integer, so it is
  // written as 204 and not as 204.0.
  platform::Analytics().LogEvent("ad_inter_impression", {{"ad_platform", std::string("house")}, {"value", 0.0125}, {"error_code", 204LL}});
  platform::Analytics().SetUserProperty("rank", "Trendsetter");
  E().SetPaused(true);  // the pause writes the file out

  const auto lines = Lines(DataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "ad_inter_impression");
  EXPECT_EQ(lines[0]["params"].dump(), R"({"ad_platform":"house","value":0.0125,"error_code":204})");
  EXPECT_TRUE(lines[0]["params"]["error_code"].is_number_integer());
  const std::string time = lines[0]["time"];
  // YYYY-MM-DDTHH:MM:SSZ: ten characters of date, the T at index 10, eight of time and the Z make
  // 20.
  EXPECT_EQ(time.size(), 20u);
  EXPECT_EQ(time.back(), 'Z');
  EXPECT_EQ(time[10], 'T');
  // A user property goes into the same file, as an event named user_property with the name and
  // value as its parameters.
  EXPECT_EQ(lines[1]["event"], "user_property");
  EXPECT_EQ(lines[1]["params"].dump(), R"({"name":"rank","value":"Trendsetter"})");
  E().SetPaused(false);
}

TEST_F(JournalTest, FailedDependencyCheckDropsEverything) {
  WriteServices(R"({"failed_start": ["analytics"]})");
  EXPECT_NE(Check(), DependencyStatus::Available);
  engine::log::Capture log;
  platform::Analytics().LogEvent("checkpoint_00_01", {});
  EXPECT_TRUE(log.Contains("checkpoint_00_01")) << "a dropped event is logged";
  // The quit would write out whatever was waiting, so a missing file proves that nothing was
  // recorded.
  E().Quit();
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "analytics.jsonl"));
}

TEST_F(JournalTest, AttributionNeedsAKeyAndNeverWritesIt) {
  auto& attribution = platform::Attribution();
  const std::string key = "k3y-that-must-stay-secret";
  engine::log::Capture log;
  attribution.LogEvent("af_inters_api_called", {});
  EXPECT_FALSE(attribution.Start("", false));
  EXPECT_TRUE(log.Contains("error: Attribution"));
  EXPECT_TRUE(attribution.Start(key, true));
  attribution.StartAdRevenue();
  // Given as b, a and expected back as a, b: these parameters come out sorted by key. Those of
  // LogAdRevenue keep the order given, with country ahead of ad_unit.
  attribution.LogEvent("af_rewarded_displayed", {{"b", "2"}, {"a", "1"}});
  attribution.LogAdRevenue({"HOUSE", static_cast<platform::MediationNetwork>(3), "USD", 0.018},
                           {{"country", "US"}, {"ad_unit", "rw"}, {"ad_type", "REWARDED"}, {"placement", ""}});
  E().Quit();  // the quit writes the file out

  std::ifstream in(DataDir() / "attribution.jsonl");
  // Searched as raw text, so the key would be found in whatever field it stood.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find(key), std::string::npos);
  EXPECT_FALSE(log.Contains(key));
  const auto lines = Lines(DataDir() / "attribution.jsonl");
  ASSERT_EQ(lines.size(), 2u) << "nothing before Start";
  EXPECT_EQ(lines[0]["event"], "af_rewarded_displayed");
  EXPECT_EQ(lines[0]["params"].dump(), R"({"a":"1","b":"2"})");
  EXPECT_EQ(lines[1]["event"], "ad_revenue");
  EXPECT_EQ(lines[1]["params"].dump(),
            R"({"monetization_network":"HOUSE","mediation_network":"AdMediation","currency":"USD","revenue":0.018,)"
            R"("country":"US","ad_unit":"rw","ad_type":"REWARDED","placement":""})");
}

TEST_F(JournalTest, RotatesAtOneMebibyteKeepingThreeFiles) {
  ASSERT_EQ(Check(), DependencyStatus::Available);
  // With 10000 characters of padding a line, one mebibyte holds about 100 events. The 400 events
  // fill three files and begin a fourth. The three files kept hold nearly 300, hence the bound of
  // 200 below.
  const std::string padding(10000, 'x');
  constexpr int kEvents = 400;  // about 4 MB: rotates three times, the oldest file is gone
  for (int i = 0; i < kEvents; ++i) platform::Analytics().LogEvent("filler", {{"n", static_cast<long long>(i)}, {"pad", padding}});
  platform::local::FlushJournals();

  using platform::local::Journal;
  std::vector<long long> seen;
  // A higher number is an older file, so counting down to 0 reads the events in the order they
  // were logged.
  for (int n = Journal::kFilesKept - 1; n >= 0; --n) {
    const auto file = DataDir() / Journal::RotatedName("analytics.jsonl", n);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_LE(std::filesystem::file_size(file), Journal::kRotateBytes);
    for (const json& line : Lines(file)) seen.push_back(line["params"]["n"]);  // every line whole
  }
  EXPECT_FALSE(std::filesystem::exists(DataDir() / Journal::RotatedName("analytics.jsonl", Journal::kFilesKept)));
  EXPECT_EQ(Journal::RotatedName("analytics.jsonl", 1), "analytics.1.jsonl");
  // The files hold the newest events, oldest first, with none missing in between.
  ASSERT_GT(seen.size(), 200u);
  EXPECT_EQ(seen.back(), kEvents - 1);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);
}

}  // namespace
