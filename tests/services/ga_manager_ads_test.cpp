// The analytics bridge's ad handlers: the catalogue of ad events, the shapes of impressions and
// failures, and the attribution and threshold steps that run whatever analytics' state.
#include <thread>

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/my_simple_ad_controller.h"
#include "services/analytics_revenue_ads.h"
#include "services/apps_flyer_manager.h"
#include "services/firebase_manager.h"
#include "services/ga_manager.h"
#include "services/service_fakes.h"

using Kestal::Ads::AdErrorInfo;
using Kestal::Ads::AdReportInfo;
using Kestal::Ads::AdRevenueInfo;
using Kestal::Ads::AdsManager;
using Kestal::Ads::ScenarioExample::MySimpleAdController;
using platform::MediationNetwork;

namespace {

// A full revenue record whose unit matches the report's own unit, which is what the handlers
// compare and send.
AdReportInfo Paid(const std::string& unit, const std::string& format) {
  AdRevenueInfo revenue;
  revenue.AdPlatform = "AppLovin";
  revenue.AdSource = "house";
  revenue.AdUnitName = unit;
  revenue.AdFormat = format;
  revenue.Value = 0.004;
  revenue.Currency = "USD";
  revenue.Placement = "claim_item";
  return {unit, revenue};
}

using Names = std::vector<std::string>;

class AdAnalytics : public ServicesTest {
 protected:
  // Analytics and attribution up (unless told otherwise), and the bridge registered.
  void Start(bool analyticsUp = true) {
    // Leaving this instance out is what keeps analytics down; attribution and the bridge are
    // brought up in either case.
    if (analyticsUp) Kestal::FirebaseManager::Instance();
    auto& sdk = engine::CreateObject("AttributionSdk").AddComponent<Kestal::AttributionSdkObject>();
    sdk.devKey = "k";
    Kestal::AppsFlyerManager::Instance().appsFlyerObjectScript = &sdk;
    Kestal::GAManager::Instance();
    // Outlasts the half second that attribution waits after its start, during which revenue
    // records would be dropped.
    Seconds(1);
    // A failed ASSERT here leaves Start but not the test that called it, so the checks after it
    // may fail as well.
    ASSERT_TRUE(Kestal::AppsFlyerManager::Ready());
    ASSERT_EQ(Kestal::GAManager::Ready(), analyticsUp);
  }
  AdsManager& Ads() { return AdsManager::Instance(); }
  // Lists the event names in the order they were sent, so a test can compare the whole sequence at
  // once.
  Names Sent() const {
    Names names;
    for (const auto& e : analytics.events) names.push_back(e.name);
    return names;
  }
};

TEST_F(AdAnalytics, EveryAdEventBecomesItsCatalogueEvent) {
  Start();
  struct Case {
    std::function<void(AdsManager&)> raise;
    const char* event;
  };
  // The lambdas below capture these two reports by reference, so they have to outlive the table.
  const AdReportInfo unit("unit-1");
  const AdReportInfo failed("unit-1", AdErrorInfo(204, "no fill", "waterfall empty"));
  const Case cases[] = {
      {[&](AdsManager& a) { a.onInterAdCall.Raise("inter_custom_body"); }, "ad_inter_call"},
      {[&](AdsManager& a) { a.onInterAdLoadSuccess.Raise(unit); }, "ad_inter_load_success"},
      {[&](AdsManager& a) { a.onInterAdLoadFailed.Raise(failed); }, "ad_inter_load_fail"},
      {[&](AdsManager& a) { a.onInterAdShowSuccess.Raise(unit); }, "ad_inter_show_success"},
      {[&](AdsManager& a) { a.onInterAdShowFailed.Raise(failed); }, "ad_inter_show_fail"},
      {[&](AdsManager& a) { a.onInterAdClicked.Raise(unit); }, "ad_inter_click"},
      {[&](AdsManager& a) { a.onRewardedAdCall.Raise("claim_gold"); }, "ad_rewarded_call"},
      {[&](AdsManager& a) { a.onRewardedAdLoadSuccess.Raise(unit); }, "ad_rewarded_load_success"},
      {[&](AdsManager& a) { a.onRewardedAdLoadFailed.Raise(failed); }, "ad_rewarded_load_fail"},
      {[&](AdsManager& a) { a.onRewardedAdShowSuccess.Raise(unit); }, "ad_rewarded_show_success"},
      {[&](AdsManager& a) { a.onRewardedAdShowFailed.Raise(failed); }, "ad_rewarded_show_fail"},
      {[&](AdsManager& a) { a.onRewardedAdClicked.Raise(unit); }, "ad_rewarded_click"},
      {[&](AdsManager& a) { a.onRewardedAdReceivedReward.Raise(unit); }, "ad_rewarded_complete"},
      {[&](AdsManager& a) { a.onNativeAdLoadSuccess.Raise(unit); }, "ad_native_load_success"},
      {[&](AdsManager& a) { a.onNativeAdLoadFailed.Raise(failed); }, "ad_native_load_fail"},
      {[&](AdsManager& a) { a.onAppOpenAdImpression.Raise(Paid("u", "APPOPEN")); }, "ad_appopen_impression"},
      {[&](AdsManager& a) { a.onBannerAdImpression.Raise(Paid("u", "BANNER")); }, "ad_banner_impression"},
      {[&](AdsManager& a) { a.onInterAdImpression.Raise(Paid("u", "INTER")); }, "ad_inter_impression"},
      {[&](AdsManager& a) { a.onMRecAdImpression.Raise(Paid("u", "MREC")); }, "ad_mrec_impression"},
      {[&](AdsManager& a) { a.onNativeAdImpression.Raise(Paid("u", "NATIVE")); }, "ad_native_impression"},
      {[&](AdsManager& a) { a.onRewardedAdImpression.Raise(Paid("u", "REWARDED")); }, "ad_rewarded_impression"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty list, so the first entry belongs to the event just raised.
    analytics.events.clear();
    c.raise(Ads());
    ASSERT_FALSE(analytics.events.empty()) << c.event;
    // Checks the first event alone, because a paid impression sends more general events after its
    // own.
    EXPECT_EQ(analytics.events[0].name, c.event);
  }
  // Nothing else listens for these in the bridge.
  analytics.events.clear();
  // These three do reach the ads manager but have no analytics event, so the list has to stay
  // empty.
  Ads().onAppOpenAdClose.Raise(unit);
  Ads().onBannerAdClicked.Raise(unit);
  Ads().onRewardedAdClose.Raise(unit);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AdAnalytics, UnitCallAndErrorEventsCarryTheirParameters) {
  Start();
  // Made after Start, so the captured lines come from the handlers and not from start-up.
  engine::log::Capture capture;
  Ads().onRewardedAdCall.Raise("switch_pose");
  Ads().onInterAdClicked.Raise(AdReportInfo("inter-a"));
  // A negative code shows that the sign survives on its way into the event.
  Ads().onInterAdShowFailed.Raise(AdReportInfo("inter-a", AdErrorInfo(-23, "already showing", "x")));
  Ads().onNativeAdLoadFailed.Raise(AdReportInfo("native-a", AdErrorInfo(3, "no fill", "y")));
  ASSERT_EQ(analytics.events.size(), 4u);
  EXPECT_EQ(analytics.events[0].Names(), Names{"placement"});
  EXPECT_EQ(analytics.events[0].Param("placement"), "switch_pose");
  EXPECT_EQ(analytics.events[1].Names(), Names{"ad_unit_name"});
  EXPECT_EQ(analytics.events[1].Param("ad_unit_name"), "inter-a");
  const fakes::Event& error = analytics.events[2];
  EXPECT_EQ(error.Names(), (Names{"ad_unit_name", "error_code", "error_msg"}));
  // std::get throws when the value holds another type, so this line checks that the code was sent
  // as an integer as well as its value.
  EXPECT_EQ(std::get<long long>(error.parameters[1].value), -23) << "the code is a whole number";
  EXPECT_EQ(error.Param("error_msg"), "already showing");
  EXPECT_EQ(analytics.events[3].Names(), Names{"ad_unit_name"}) << "a native load failure carries no error";
  EXPECT_TRUE(capture.Contains("GAManager:OnInterShowFailed")) << capture.All();
  EXPECT_TRUE(capture.Contains("GAManager:OnRewardedAdCall"));
}

// One impression goes out first under its format's own name, then as the general event, then as
// the extended one. It is one short step towards the threshold blocks, far from closing any, so no
// threshold event joins the three.
TEST_F(AdAnalytics, AnImpressionIsThreeEventsAndAnAttributionRecord) {
  Start();
  Ads().onInterAdImpression.Raise(Paid("inter-a", "INTER"));
  ASSERT_EQ(Sent(), (Names{"ad_inter_impression", "ad_impression", "ad_impression_kestal_max"}));
  const Names six = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
  EXPECT_EQ(analytics.events[0].Names(), six);
  EXPECT_EQ(analytics.events[1].Names(), six);
  // The extended event has the same six parameters in the same order, with placement and country
  // added at the end.
  Names eight = six;
  eight.push_back("placement");
  eight.push_back("country_code");
  EXPECT_EQ(analytics.events[2].Names(), eight);
  EXPECT_EQ(analytics.events[2].Param("placement"), "claim_item");
  EXPECT_EQ(analytics.events[2].Param("country_code"), "VN");
  EXPECT_DOUBLE_EQ(analytics.events[0].Real("value"), 0.004);
  // The platform keeps its capitals here, whereas the threshold event sends it in lower case.
  EXPECT_EQ(analytics.events[0].Param("ad_platform"), "AppLovin");
  ASSERT_EQ(attribution.revenues.size(), 1u);
  EXPECT_EQ(attribution.revenues[0].record.mediationNetwork, MediationNetwork::AdMediation);
  // Pins the number behind the enum name: 3 for the default network, against 1 for the secondary
  // one.
  EXPECT_EQ(static_cast<int>(attribution.revenues[0].record.mediationNetwork), 3);
}

TEST_F(AdAnalytics, OnlyInterstitialAndRewardedImpressionsCountTowardsThresholdsAndSomeLogTheReport) {
  Start();
  struct Case {
    std::function<void(AdsManager&, const AdReportInfo&)> raise;
    const char* format;
    bool thresholds, reportLine;
  };
  // The two flags are independent: an interstitial counts without logging the report, a banner
  // logs it without counting, and a rewarded ad does both.
  const Case cases[] = {
      {[](AdsManager& a, const AdReportInfo& r) { a.onAppOpenAdImpression.Raise(r); }, "APPOPEN", false, false},
      {[](AdsManager& a, const AdReportInfo& r) { a.onBannerAdImpression.Raise(r); }, "BANNER", false, true},
      {[](AdsManager& a, const AdReportInfo& r) { a.onInterAdImpression.Raise(r); }, "INTER", true, false},
      {[](AdsManager& a, const AdReportInfo& r) { a.onMRecAdImpression.Raise(r); }, "MREC", false, false},
      {[](AdsManager& a, const AdReportInfo& r) { a.onNativeAdImpression.Raise(r); }, "NATIVE", false, false},
      {[](AdsManager& a, const AdReportInfo& r) { a.onRewardedAdImpression.Raise(r); }, "REWARDED", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // Counts are compared with their value before the raise, because they carry over between
    // cases. Two of the six cases count, so the block of ten ends at 2 and is never reset during
    // the loop.
    const int before = Kestal::AnalyticsRevenueAds::GetNumberShowAds(10);
    const std::size_t records = attribution.revenues.size();
    // A new capture for each case keeps a report line from an earlier format out of this one's
    // check.
    engine::log::Capture capture;
    c.raise(Ads(), Paid("unit-" + std::string(c.format), c.format));
    EXPECT_EQ(Kestal::AnalyticsRevenueAds::GetNumberShowAds(10), before + (c.thresholds ? 1 : 0));
    // The attribution record is sent for all six formats, whatever the two flags say.
    EXPECT_EQ(attribution.revenues.size(), records + 1);
    // Matches the start of the logged report up to the shared "unit-" prefix, so one pattern
    // serves each format. The check works both ways: the line must be there or be absent, as the
    // table says.
    EXPECT_EQ(capture.Contains(R"(AppsFlyerManager {"adUnitId":"unit-)"), c.reportLine) << capture.All();
  }
}

TEST_F(AdAnalytics, TheFacadesAdditionalUnitsAreReportedAsTheSecondaryNetwork) {
  Start();
  MySimpleAdController& facade = MySimpleAdController::Instance();
  // The handlers compare an impression's unit with these two ids. A match changes the network in
  // the attribution record from 3 to 1.
  facade.additionalInterAdUnitId = "secondary-inter";
  facade.additionalRewardedAdUnitId = "secondary-rewarded";
  Ads().onInterAdImpression.Raise(Paid("secondary-inter", "INTER"));
  Ads().onRewardedAdImpression.Raise(Paid("secondary-rewarded", "REWARDED"));
  Ads().onInterAdImpression.Raise(Paid("default-inter", "INTER"));
  Ads().onAppOpenAdImpression.Raise(Paid("secondary-inter", "APPOPEN"));  // only inter and rewarded compare
  ASSERT_EQ(attribution.revenues.size(), 4u);
  const auto code = [&](int i) { return static_cast<int>(attribution.revenues[i].record.mediationNetwork); };
  EXPECT_EQ(code(0), 1);
  EXPECT_EQ(code(1), 1);
  EXPECT_EQ(code(2), 3);
  // The unit equals the additional interstitial id, yet the record keeps network 3 because it came
  // in as an app-open impression.
  EXPECT_EQ(code(3), 3);
}

TEST_F(AdAnalytics, BeforeTheDependencyCheckImpressionsStillReachAttributionAndTheCounters) {
  // The bridge is registered but analytics is not ready. The impression sends no event, yet its
  // attribution record and its threshold count go through; the load event has neither, so it
  // leaves no trace.
  Start(false);
  Ads().onInterAdImpression.Raise(Paid("inter-a", "INTER"));
  Ads().onInterAdLoadSuccess.Raise(AdReportInfo("inter-a"));
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_EQ(attribution.revenues.size(), 1u);
  EXPECT_EQ(Kestal::AnalyticsRevenueAds::GetNumberShowAds(5), 1);
}

TEST_F(AdAnalytics, AnEventRaisedOffTheMainThreadIsHandledOnItInTheNextDrain) {
  Start();
  std::thread worker([&] { Ads().onInterAdImpression.Raise(Paid("inter-a", "INTER")); });
  // The join makes sure the raise is over, so the empty lists below show that the event was held
  // back and not that the worker was slow.
  worker.join();
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(attribution.revenues.empty());
  // The next frame hands the held event to its handlers, which then produce the usual three events
  // and one record.
  Frames(1);
  EXPECT_EQ(analytics.events.size(), 3u);
  EXPECT_EQ(attribution.revenues.size(), 1u);
  // Each recorded thread id must be the test's own thread, which is the one that runs the frames.
  for (std::thread::id id : analytics.eventThreads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
