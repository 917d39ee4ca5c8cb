// Revenue threshold events: blocks of 5 and 10 impressions, summed as the store keeps them
// (32-bit reals), across restarts.
#include <gtest/gtest.h>

#include "services/analytics_revenue_ads.h"
#include "services/firebase_manager.h"
#include "services/service_fakes.h"

using Kestal::AnalyticsRevenueAds;
using Kestal::Ads::AdReportInfo;
using Kestal::Ads::AdRevenueInfo;

namespace {

// The unit goes into both the report and its revenue record. Tests vary the unit and placement to
// tell one impression from another.
AdReportInfo Impression(double value, const std::string& unit = "inter-a", std::string placement = "claim_gold") {
  AdRevenueInfo revenue;
  revenue.AdPlatform = "AppLovin";
  revenue.AdSource = "house";
  revenue.AdUnitName = unit;
  revenue.AdFormat = "INTER";
  revenue.Value = value;
  revenue.Currency = "USD";
  revenue.Placement = std::move(placement);
  return AdReportInfo(unit, revenue);
}

class Thresholds : public ServicesTest {
 protected:
  // Asking for the instance creates the manager; the frames let it start. A test that skips this
  // call runs without analytics.
  void StartAnalytics() {
    Kestal::FirebaseManager::Instance();
    Frames(3);
  }
  std::vector<const fakes::Event*> Fired(int n) const {
    return analytics.Named("ad_impression_threshold_" + std::to_string(n));
  }
};

TEST_F(Thresholds, FiveImpressionsFireTheFiveBlockAndTenFireBoth) {
  StartAnalytics();
  // Four impressions stay one short of the smaller block, so nothing is sent while the count and
  // sum are stored.
  for (int i = 0; i < 4; ++i) AnalyticsRevenueAds::SendEventAdsThreshold(Impression(0.01));
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 4);
  const float stored = AnalyticsRevenueAds::GetRevenueCache(5);
  EXPECT_FLOAT_EQ(stored, 0.04f);

  // A different unit and placement here show which impression the event describes.
  AnalyticsRevenueAds::SendEventAdsThreshold(Impression(0.01, "inter-last", "more_60s"));
  ASSERT_EQ(Fired(5).size(), 1u);
  EXPECT_TRUE(Fired(10).empty());
  const fakes::Event& five = *Fired(5)[0];
  EXPECT_EQ(five.Names(), (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency", "value",
                                                    "placement", "country_code", "ad_format"}));
  // The platform is sent in lower case, while the format below keeps its capitals.
  EXPECT_EQ(five.Param("ad_platform"), "applovin");
  EXPECT_EQ(five.Param("ad_unit_name"), "inter-last") << "the impression that closed the block";
  EXPECT_EQ(five.Param("placement"), "more_60s");
  EXPECT_EQ(five.Param("currency"), "USD");
  // The impression holds no country, so this value is added when the event is built.
  EXPECT_EQ(five.Param("country_code"), "VN");
  EXPECT_EQ(five.Param("ad_format"), "INTER");
  // The block's sum: the stored 32-bit real plus the last value, close to but not exactly 0.05.
  EXPECT_DOUBLE_EQ(five.Real("value"), static_cast<double>(stored) + 0.01);
  EXPECT_NEAR(five.Real("value"), 0.05, 1e-6);
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 0);
  EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(5), 0.f);

  // The block of ten already holds five, so these five close both blocks: the second event for 5
  // and the first for 10.
  for (int i = 0; i < 5; ++i) AnalyticsRevenueAds::SendEventAdsThreshold(Impression(0.01));
  ASSERT_EQ(Fired(5).size(), 2u);
  ASSERT_EQ(Fired(10).size(), 1u);
  EXPECT_NEAR(Fired(10)[0]->Real("value"), 0.10, 1e-6) << "the sum of the whole block, not the last impression";
}

TEST_F(Thresholds, ABlockClosesInALaterRun) {
  StartAnalytics();
  for (int i = 0; i < 3; ++i) AnalyticsRevenueAds::SendEventAdsThreshold(Impression(0.5));
  Restart();
  Install();
  // Drops what the first run recorded, so the checks below see the second run alone.
  analytics.events.clear();
  StartAnalytics();
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 3);
  AnalyticsRevenueAds::SendEventAdsThreshold(Impression(0.5));
  AnalyticsRevenueAds::SendEventAdsThreshold(Impression(0.25));
  ASSERT_EQ(Fired(5).size(), 1u);
  // 3 x 0.5 + 0.5 + 0.25 = 2.25. These values are exact in 32-bit reals, so the sum can be
  // compared without the rounding seen with 0.01.
  EXPECT_DOUBLE_EQ(Fired(5)[0]->Real("value"), 2.25);
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(10), 5);
}

// StartAnalytics is not called here. Closing the block of five clears its count and sum although
// no event goes out, while the block of ten keeps its 5 impressions and 5.0 of revenue.
TEST_F(Thresholds, WithoutAnalyticsTheEventIsDroppedButTheBlockIsResetAllTheSame) {
  for (int i = 0; i < 5; ++i) AnalyticsRevenueAds::SendEventAdsThreshold(Impression(1));
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 0);
  EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(5), 0.f);
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(10), 5);
  EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(10), 5.f);
}

TEST_F(Thresholds, SetNumberShowAdsAddsToTheStoredCount) {
  AnalyticsRevenueAds::SetNumberShowAds(5, 2);
  // The second argument is an increment: 2 and then 3 store 5, not 3.
  AnalyticsRevenueAds::SetNumberShowAds(5, 3);
  EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 5);
  // These key names are what links a later run to a block already begun; a renamed key would start
  // that block from zero.
  EXPECT_EQ(E().Prefs().GetInt("NumberShowAdsThre5"), 5);
  AnalyticsRevenueAds::SetRevenueCache(10, 1.5f);
  EXPECT_EQ(E().Prefs().GetFloat("revenueAd10"), 1.5f);
}

}  // namespace
