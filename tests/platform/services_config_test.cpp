/*
 * Checks how the text of services.json becomes a ServicesConfig and how the parsed result is kept
 * between reads. The parser tests pass JSON straight to ParseServicesConfig, whose second argument
 * is the file name that its log messages start with. Bad input does not stop the parse: it leaves
 * defaults behind and a line in the log, so those tests check both. The last test goes through the
 * data folder and shows that a changed file counts only after ReloadServices.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services_fixture.h"

namespace {

using platform::ConsentMode;
using platform::ParseServicesConfig;
using platform::RemoteFetchMode;
using platform::ServicesConfig;

TEST(ServicesConfigTest, ReadsEveryMember) {
  const ServicesConfig c = ParseServicesConfig(R"({"no_fill": ["rewarded", "banner"], "failed_start": ["mediation"],
      "consent": "refused", "privacy_options": true, "remote_config": "throttled", "offline": true, "load_seconds": 0.25})",
                                               "services.json");
  // Compared as a set, so the order in the JSON, rewarded before banner, does not matter.
  EXPECT_EQ(c.noFill, (std::set<std::string>{"banner", "rewarded"}));
  EXPECT_TRUE(c.Fails("mediation"));
  EXPECT_FALSE(c.Fails("analytics"));
  EXPECT_EQ(c.consent, ConsentMode::Refused);
  EXPECT_TRUE(c.privacyOptions);
  EXPECT_EQ(c.remoteConfig, RemoteFetchMode::Throttled);
  EXPECT_TRUE(c.offline);
  EXPECT_FLOAT_EQ(c.loadSeconds, 0.25f);

  // Besides a list, no_fill takes a boolean: true stands for all six names and false for none.
  EXPECT_EQ(ParseServicesConfig(R"({"no_fill": true})", "f").noFill.size(), 6u);
  EXPECT_TRUE(ParseServicesConfig(R"({"no_fill": false})", "f").noFill.empty());
  const ServicesConfig enums = ParseServicesConfig(R"({"consent": "form_error", "remote_config": "canceled"})", "f");
  EXPECT_EQ(enums.consent, ConsentMode::FormError);
  EXPECT_EQ(enums.remoteConfig, RemoteFetchMode::Canceled);
}

// A member that cannot be read is named in the error, and only that member keeps its default.
TEST(ServicesConfigTest, BadMembersAreNamedAndKeepTheirDefaults) {
  struct Case {
    const char* json;
    const char* member;
  };
  // Every row pairs one bad member with a good "offline": true, so a parser that gave up at the
  // first error would fail the check on offline.
  const Case cases[] = {
      {R"({"no_fill": "rewarded", "offline": true})", "no_fill"},
      {R"({"no_fill": ["rewarded", "popup"], "offline": true})", "no_fill"},
      {R"({"failed_start": true, "offline": true})", "failed_start"},
      {R"({"consent": "maybe", "offline": true})", "consent"},
      {R"({"consent": 1, "offline": true})", "consent"},
      {R"({"privacy_options": "yes", "offline": true})", "privacy_options"},
      {R"({"remote_config": "slow", "offline": true})", "remote_config"},
      {R"({"load_seconds": -1, "offline": true})", "load_seconds"},
      {R"({"load_seconds": "2", "offline": true})", "load_seconds"},
  };
  const ServicesConfig defaults;
  for (const Case& c : cases) {
    // A new capture for each case, so a message from an earlier row cannot satisfy this one.
    engine::log::Capture log;
    const ServicesConfig read = ParseServicesConfig(c.json, "/data/services.json");
    EXPECT_TRUE(log.Contains(std::string("error: /data/services.json: member \"") + c.member + "\"")) << c.json << "\n" << log.All();
    EXPECT_TRUE(read.offline) << c.json;  // the good member still counts
    // One unknown name discards the whole list: ["rewarded", "popup"] leaves noFill empty and does
    // not keep "rewarded".
    EXPECT_TRUE(read.noFill.empty() && read.failedStart.empty()) << c.json;
    EXPECT_EQ(read.consent, defaults.consent) << c.json;
    EXPECT_EQ(read.privacyOptions, defaults.privacyOptions) << c.json;
    EXPECT_EQ(read.remoteConfig, defaults.remoteConfig) << c.json;
    EXPECT_FLOAT_EQ(read.loadSeconds, defaults.loadSeconds) << c.json;
  }
}

TEST(ServicesConfigTest, UnreadableFileLogsAndGivesDefaults) {
  // Three ways to have no usable object: text cut off in the middle, valid JSON whose top level is
  // an array, and no text at all.
  for (const char* text : {"{\"offline\": tru", "[1, 2]", ""}) {
    engine::log::Capture log;
    const ServicesConfig c = ParseServicesConfig(text, "/data/services.json");
    EXPECT_TRUE(log.Contains("error: /data/services.json: ")) << text << log.All();
    EXPECT_FALSE(c.offline);
    EXPECT_FLOAT_EQ(c.loadSeconds, ServicesConfig{}.loadSeconds);
  }
  engine::log::Capture log;
  ParseServicesConfig(R"({"ofline": true})", "f");
  // An unknown member is only a warning, since the rest of the file can still be used.
  EXPECT_TRUE(log.Contains("warning: f: unknown member \"ofline\"")) << log.All();
}

class ServicesFileTest : public ServicesTest {};

TEST_F(ServicesFileTest, ReadOnceFromTheDataFolderUntilReloaded) {
  EXPECT_FALSE(platform::Services().offline);  // no file: the defaults
  WriteServices(R"({"offline": true})");
  EXPECT_TRUE(platform::Services().offline);
  // Written directly and not through WriteServices, which would reload and so hide that the first
  // result is kept.
  std::ofstream(DataDir() / "services.json") << R"({"offline": false})";
  EXPECT_TRUE(platform::Services().offline) << "read once";
  platform::ReloadServices();
  EXPECT_FALSE(platform::Services().offline);

  // The capture has to exist before Services() is called, because the broken file is parsed, and
  // logged, at that look.
  engine::log::Capture log;
  WriteServices("{broken");
  EXPECT_FALSE(platform::Services().offline);
  EXPECT_TRUE(log.Contains((DataDir() / "services.json").string())) << log.All();
}

}  // namespace
