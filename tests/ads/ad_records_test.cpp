// The unit state's back-off and the revenue records built from the two SDKs.
#include <gtest/gtest.h>

#include "ads/ad_unit_info.h"
#include "ads/admob_mediation.h"
#include "platform/ads/mediation_sdk.h"

using namespace Kestal::Ads;

// The delay is 0 before any failure, then 2 to the power of the failure count: 2, 4, 8, 16, 32.
// The sixth failure stays at 32, which shows a default cap of 5 on the exponent.
TEST(AdUnitInfo, BackOffDoublesUpToTheCapAndASuccessResetsIt) {
  AdUnitInfo unit;
  std::vector<int> delays{unit.GetAdRetryDelay()};
  for (int failure = 0; failure < 6; ++failure) {
    // Set again in each round, so the check below proves that every counted failure clears it.
    unit.isLoading = true;
    unit.CountAdRetryAttempt(false);
    EXPECT_FALSE(unit.isLoading);
    delays.push_back(unit.GetAdRetryDelay());
  }
  EXPECT_EQ(delays, (std::vector<int>{0, 2, 4, 8, 16, 32, 32}));
  // A success clears the count, so the next failure starts again at 2 instead of staying at 32.
  unit.CountAdRetryAttempt(true);
  EXPECT_EQ(unit.GetAdRetryDelay(), 0);
  unit.CountAdRetryAttempt(false);
  EXPECT_EQ(unit.GetAdRetryDelay(), 2);
  unit.maximumNumberOfRetries = 2;
  // Five failures have now been counted since the success, but the exponent stops at 2, giving 4.
  for (int i = 0; i < 4; ++i) unit.CountAdRetryAttempt(false);
  EXPECT_EQ(unit.GetAdRetryDelay(), 4) << "the cap bounds the exponent, not the retries";
}

TEST(AdRevenueInfo, PaidMicrosBecomeCurrencyUnits) {
  const struct {
    long long micros;
    double value;
  } cases[] = {{2'000'000, 2.0}, {1'500, 0.0015}, {0, 0.0}};
  for (const auto& c : cases) {
    const AdRevenueInfo info = AdmobMediation::GetAdRevenueInfo({c.micros, "USD"}, "u1", "INTER");
    EXPECT_DOUBLE_EQ(info.Value, c.value);
    // Comparing the parsed number leaves the text's format free: 1,500 micros divided by 1,000,000
    // must read back as 0.0015.
    EXPECT_DOUBLE_EQ(std::stod(info.RevenuePrecision), c.value) << "the precision text reads back as the value";
    EXPECT_EQ(info.Currency, "USD");
    EXPECT_EQ(info.AdPlatform, "admob");
    EXPECT_EQ(info.AdSource, "ADMOB");
    EXPECT_EQ(info.AdUnitName, "u1");
    EXPECT_EQ(info.AdFormat, "INTER");
    EXPECT_FALSE(info.Placement.has_value());
  }
}

TEST(AdRevenueInfo, MediationRecordsKeepTheRevenueAndTakeTheManagersCurrency) {
  platform::ads::MediationAdInfo ad{"u2", "REWARDED", "house", "claim_gold", 0.012, "exact"};
  // The ad record carries no currency, so EUR can only come from the second argument.
  const AdRevenueInfo info(ad, "EUR");
  EXPECT_EQ(info.AdPlatform, "AppLovin");
  EXPECT_EQ(info.AdSource, "house");
  EXPECT_DOUBLE_EQ(info.Value, 0.012);
  EXPECT_EQ(info.Currency, "EUR");
  EXPECT_EQ(info.Placement, "claim_gold");
  // Comparing the whole text also fixes the key order and the way 0.012 is printed.
  EXPECT_EQ(info.ToJson().dump(),
            R"({"AdPlatform":"AppLovin","AdSource":"house","AdUnitName":"u2","AdFormat":"REWARDED","Value":0.012,)"
            R"("Currency":"EUR","Placement":"claim_gold","RevenuePrecision":"exact"})");
}
