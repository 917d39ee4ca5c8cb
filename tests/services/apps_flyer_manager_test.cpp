// Install attribution: start-up, the calls it drops, and the records it sends.
#include <gtest/gtest.h>

#include "services/apps_flyer_manager.h"
#include "services/service_fakes.h"

using Kestal::AppsFlyerManager;
using Kestal::AttributionSdkObject;
using platform::MediationNetwork;

namespace {

// `placement` is optional so that a missing placement and an empty one can both be tried.
Kestal::Ads::AdReportInfo Paid(std::optional<std::string> placement) {
  Kestal::Ads::AdRevenueInfo revenue;
  revenue.AdSource = "house";
  revenue.AdUnitName = "rewarded-a";
  revenue.AdFormat = "REWARDED";
  revenue.Value = 0.02;
  revenue.Currency = "USD";
  revenue.Placement = std::move(placement);
  return {"rewarded-a", revenue};
}

class Attribution : public ServicesTest {
 protected:
  // The manager with an inactive SDK object holding `key`.
  AppsFlyerManager& Make(const std::string& key, bool withObject = true) {
    // The SDK object starts inactive, so nothing of it runs until the manager switches it on. With
    // `withObject` false the manager's pointer is left alone and `key` is unused.
    AppsFlyerManager& manager = AppsFlyerManager::Instance();
    if (withObject) {
      auto& object = engine::CreateObject("AttributionSdk");
      object.SetActive(false);
      auto& sdk = object.AddComponent<AttributionSdkObject>();
      sdk.devKey = key;
      sdk.isDebug = true;
      manager.appsFlyerObjectScript = &sdk;
    }
    return manager;
  }
  // Makes one call of each kind. Both are static, so they can be made whatever state the manager
  // is in.
  void SendBoth() {
    AppsFlyerManager::LogEvent("af_inters_displayed");
    AppsFlyerManager::MyLogAdRevenue(Paid("claim_gold"), MediationNetwork::AdMediation);
  }
};

// The SDK has its key from the first frame, but the manager counts as initialised only after the
// wait: still closed at about 0.4 s, open at about 0.6 s.
TEST_F(Attribution, CallsAreDroppedBeforeStartAndDuringTheHalfSecondAfterIt) {
  AppsFlyerManager& manager = Make("key-1");
  SendBoth();
  Frames(1);  // first frame: the SDK object is switched on, the wait begins
  EXPECT_EQ(attribution.startedWith, std::vector<std::string>{"key-1"});
  Seconds(0.4);
  SendBoth();
  EXPECT_TRUE(attribution.events.empty());
  EXPECT_TRUE(attribution.revenues.empty());
  EXPECT_FALSE(manager.IsInitialized());
  Seconds(0.2);
  ASSERT_TRUE(manager.IsInitialized());
  EXPECT_TRUE(attribution.adRevenueStarted);
  EXPECT_EQ(attribution.adRevenueDebug, true);
  SendBoth();
  // Two earlier rounds were sent too. A count of 1 rather than 3 shows that early calls are
  // dropped, not queued for later.
  EXPECT_EQ(attribution.events.size(), 1u);
  EXPECT_EQ(attribution.revenues.size(), 1u);
}

TEST_F(Attribution, AMissingKeyOrObjectOrARefusedStartFailsAndDropsEverything) {
  struct Case {
    const char* key;
    bool withObject, refuse;
    const char* line;
  };
  for (const Case& c : {Case{"", true, false, "AppsFlyerManager: missing dev key"},
                        Case{"k", false, false, "AppsFlyerManager: _appsFlyerObjectScript is null"},
                        Case{"k", true, true, "AppsFlyerManager: the attribution service did not start"}}) {
    SCOPED_TRACE(c.line);
    // Set before the manager runs its first frame, since the start is attempted there.
    attribution.refuseStart = c.refuse;
    engine::log::Capture capture;
    AppsFlyerManager& manager = Make(c.key, c.withObject);
    Seconds(1);
    EXPECT_TRUE(capture.Contains(c.line)) << capture.All();
    // Finished means that the start-up is over, not that it worked; IsInitialized tells the two
    // apart.
    EXPECT_EQ(manager.GetManagerStatus(), Kestal::Core::ManagerStatus::Finished);
    EXPECT_FALSE(manager.IsInitialized());
    SendBoth();
    EXPECT_TRUE(attribution.events.empty());
    EXPECT_TRUE(attribution.revenues.empty());
    // The manager is a singleton, so it is destroyed and a frame is run before the next case asks
    // for a new one.
    engine::Destroy(manager.Owner());
    Frames(1);
  }
}

TEST_F(Attribution, TheKeyComesFromTheServiceSettingsWhenTheObjectHasNone) {
  // The table is written before the manager starts, so it is there when the empty `devKey` makes
  // the manager look for another key.
  WriteTable("ServiceSettings", R"({"attributionKey": "from-settings"})");
  engine::log::Capture capture;
  AppsFlyerManager& manager = Make("");
  Seconds(1);
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(attribution.startedWith, std::vector<std::string>{"from-settings"});
  EXPECT_FALSE(capture.Contains("from-settings")) << "the key is never logged";
}

TEST_F(Attribution, AnEventWithoutValuesSendsAnEmptyMap) {
  Make("k");
  Seconds(1);
  AppsFlyerManager::LogEvent("af_rewarded_ad_completed");
  // The call with a value shows that the empty map above comes from the missing argument and that
  // given values do get through.
  AppsFlyerManager::LogEvent("af_custom", AppsFlyerManager::Values{{"a", "b"}});
  ASSERT_EQ(attribution.events.size(), 2u);
  EXPECT_EQ(attribution.events[0].first, "af_rewarded_ad_completed");
  EXPECT_TRUE(attribution.events[0].second.empty());
  EXPECT_EQ(attribution.events[1].second.at("a"), "b");
}

TEST_F(Attribution, ARevenueRecordCarriesItsNetworkAndParametersInOrderEvenAnEmptyPlacement) {
  Make("k");
  Seconds(1);
  engine::log::Capture capture;
  // An empty placement and a missing one both end up as an empty "placement" parameter; the entry
  // is not left out.
  AppsFlyerManager::MyLogAdRevenue(Paid(""), MediationNetwork::MobileAds);
  AppsFlyerManager::MyLogAdRevenue(Paid(std::nullopt), MediationNetwork::AdMediation);
  ASSERT_EQ(attribution.revenues.size(), 2u);
  const fakes::Revenue& r = attribution.revenues[0];
  EXPECT_EQ(r.record.monetizationNetwork, "house");
  EXPECT_EQ(r.record.mediationNetwork, MediationNetwork::MobileAds);
  // Pins the number behind the enum name, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(r.record.mediationNetwork), 1);
  EXPECT_EQ(r.record.currency, "USD");
  EXPECT_DOUBLE_EQ(r.record.revenue, 0.02);
  using P = std::vector<std::pair<std::string, std::string>>;
  // The parameters are compared as a list of pairs, so a change of order fails as well as a change
  // of value.
  EXPECT_EQ(r.parameters, (P{{"country", "VN"}, {"ad_unit", "rewarded-a"}, {"ad_type", "REWARDED"}, {"placement", ""}}));
  EXPECT_EQ(attribution.revenues[1].parameters.back(), (std::pair<std::string, std::string>{"placement", ""}));
  // Each pair in the log line is followed by a comma and a space, the last one included, so the
  // empty placement reads "placement: , ".
  EXPECT_TRUE(capture.Contains("AppsFlyerManager: Additional Parameter: country: VN, ad_unit: rewarded-a, "
                               "ad_type: REWARDED, placement: , "))
      << capture.All();
}

}  // namespace
