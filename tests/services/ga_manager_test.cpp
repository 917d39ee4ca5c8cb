// The analytics bridge's static operations: the gate of the dependency check, checkpoint names
// and the shapes of the events other code sends.
#include <gtest/gtest.h>

#include "services/firebase_manager.h"
#include "services/ga_manager.h"
#include "services/service_fakes.h"

using Kestal::FirebaseManager;
using Kestal::GAManager;

namespace {

// The static analytics calls run here against the fake in `analytics`, which records events and
// user properties for the tests to read. StartFirebase sets the fake's answer, creates the
// FirebaseManager and steps frames until the dependency check is over. SendOneOfEach then makes
// four event calls and one property call in a fixed order, so a test can pick its records by
// position. The checkpoint name test needs none of this, as it only compares returned text.
class Analytics : public ServicesTest {
 protected:
  // Runs the dependency check with the fake's answer.
  void StartFirebase(platform::DependencyStatus answer = platform::DependencyStatus::Available) {
    // Set before Instance() and the frames, so whichever of them runs the check finds this answer.
    analytics.answer = answer;
    FirebaseManager::Instance();
    Frames(3);
  }
  void SendOneOfEach() {
    GAManager::LogEvent("click_button", "placement", "podium");
    GAManager::Checkpoint(7);
    GAManager::VirtualCurrencyEarn("gold", 500, "ad_claim_gold");
    GAManager::VirtualCurrencySpent("gold", 150, "confirm_custom_body");
    GAManager::SetUserProperty("play_count", 3);
  }
};

TEST_F(Analytics, NothingIsSentBeforeTheDependencyCheckNorAfterItFailed) {
  SendOneOfEach();
  EXPECT_TRUE(analytics.events.empty());

  // Opened before the check runs, because the failure is logged while StartFirebase steps its
  // frames.
  engine::log::Capture capture;
  StartFirebase(platform::DependencyStatus::UnavailableUpdaterequired);
  EXPECT_EQ(analytics.checks, 1);
  EXPECT_TRUE(capture.Contains("UnavailableUpdaterequired")) << capture.All();
  EXPECT_FALSE(FirebaseManager::Instance().IsInitialized());
  // The same calls again, now with the check finished: a check that has merely run must not open
  // the gate.
  SendOneOfEach();
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(analytics.properties.empty());
}

TEST_F(Analytics, AfterTheCheckEveryOperationSendsItsShape) {
  StartFirebase();
  ASSERT_TRUE(GAManager::Ready());
  SendOneOfEach();
  // ASSERT rather than EXPECT, since the lines below index four events and would read past the end
  // of a shorter list.
  ASSERT_EQ(analytics.events.size(), 4u);

  EXPECT_EQ(analytics.events[0].name, "click_button");
  EXPECT_EQ(analytics.events[0].Param("placement"), "podium");
  // Checkpoint(7) gives no path, so path 0 is used and the name becomes 00_07.
  EXPECT_EQ(analytics.events[1].name, "checkpoint_00_07");
  EXPECT_TRUE(analytics.events[1].parameters.empty());

  const auto& earn = analytics.events[2];
  EXPECT_EQ(earn.name, "earn_virtual_currency");
  // Comparing whole vectors fixes the order of the parameters as well as their names.
  EXPECT_EQ(earn.Names(), (std::vector<std::string>{"virtual_currency_name", "value", "source"}));
  EXPECT_EQ(earn.Param("virtual_currency_name"), "gold");
  EXPECT_DOUBLE_EQ(earn.Real("value"), 500.0) << "the value is sent as a real number";
  EXPECT_EQ(earn.Param("source"), "ad_claim_gold");

  const auto& spend = analytics.events[3];
  EXPECT_EQ(spend.name, "spend_virtual_currency");
  EXPECT_EQ(spend.Names(), (std::vector<std::string>{"virtual_currency_name", "value", "item_name"}));
  EXPECT_DOUBLE_EQ(spend.Real("value"), 150.0);
  EXPECT_EQ(spend.Param("item_name"), "confirm_custom_body");

  ASSERT_EQ(analytics.properties.size(), 1u);
  EXPECT_EQ(analytics.properties[0], (std::pair<std::string, std::string>{"play_count", "3"}));
}

TEST_F(Analytics, ParameterValuesKeepTheirKinds) {
  StartFirebase();
  GAManager::LogEvent("e", "text", std::string("a"));
  GAManager::LogEvent("e", "literal", "b");
  GAManager::LogEvent("e", "int", 7);
  // Too large for 32 bits, so a narrowing on the way would change the number read back below.
  GAManager::LogEvent("e", "long", std::int64_t{5000000000});
  GAManager::LogEvent("e", "real", 0.25);
  ASSERT_EQ(analytics.events.size(), 5u);
  // std::get throws when the variant holds another type, so each of these lines checks the stored
  // kind along with the value. Both int and int64 come back as long long.
  EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[0].value), "a");
  EXPECT_EQ(std::get<std::string>(analytics.events[1].parameters[0].value), "b");
  EXPECT_EQ(std::get<long long>(analytics.events[2].parameters[0].value), 7);
  EXPECT_EQ(std::get<long long>(analytics.events[3].parameters[0].value), 5000000000);
  EXPECT_EQ(std::get<double>(analytics.events[4].parameters[0].value), 0.25);
}

TEST_F(Analytics, UserPropertiesAreSentAsText) {
  StartFirebase();
  GAManager::SetUserProperty("flag", true);
  GAManager::SetUserProperty("off", false);
  GAManager::SetUserProperty("name", "Ivy");  // a literal is text, not a flag
  GAManager::SetUserProperty("big", std::int64_t{-5000000000});
  using P = std::pair<std::string, std::string>;
  // Flags become "True" and "False" with a capital, and the list keeps the order of the calls.
  EXPECT_EQ(analytics.properties,
            (std::vector<P>{{"flag", "True"}, {"off", "False"}, {"name", "Ivy"}, {"big", "-5000000000"}}));
}

TEST(CheckpointName, PadsEachNumberToTwoDigitsAndKeepsLongerOnes) {
  struct Case {
    int path, checkpoint;
    const char* name;
  };
  // Two digits is a minimum width: 7 becomes "07" and 15 stays as it is, while 100 and 123 keep
  // their third digit.
  for (const Case& c : {Case{0, 7, "checkpoint_00_07"}, Case{3, 15, "checkpoint_03_15"},
                        Case{12, 5, "checkpoint_12_05"}, Case{0, 100, "checkpoint_00_100"},
                        Case{123, 0, "checkpoint_123_00"}}) {
    EXPECT_EQ(GAManager::CheckpointName(c.path, c.checkpoint), c.name);
  }
}

}  // namespace
