/*
 * Feeds every reported impression into two independent blocks whose count and revenue are kept in
 * the stored preferences. While a block is filling, only the stored values change; the impression
 * that completes it sends the event and clears both values. The threshold selects the keys, so
 * blocks of different sizes never mix.
 */
#include "services/analytics_revenue_ads.h"

#include "engine/engine.h"
#include "services/ga_manager.h"
#include "services/service_ports.h"

namespace Kestal {
namespace {

std::string CountKey(int threshold) { return "NumberShowAdsThre" + std::to_string(threshold); }
std::string RevenueKey(int threshold) { return "revenueAd" + std::to_string(threshold); }

}  // namespace

// Ten impressions complete the block of 5 twice and the block of 10 once.
void AnalyticsRevenueAds::SendEventAdsThreshold(const Ads::AdReportInfo& report) {
  SendEventThreshold(report, 5);
  SendEventThreshold(report, 10);
}

void AnalyticsRevenueAds::SendEventThreshold(const Ads::AdReportInfo& report, int threshold) {
  // A report without revenue info still counts as an impression, using a default record.
  const Ads::AdRevenueInfo revenue = report.adRevenueInfo.value_or(Ads::AdRevenueInfo{});
  // Counts this impression before reading the count back. With threshold 5, impressions 1 to 4
  // only store the sum and the fifth sends it.
  SetNumberShowAds(threshold, 1);
  const double sum = static_cast<double>(GetRevenueCache(threshold)) + revenue.Value;
  const int count = GetNumberShowAds(threshold);
  engine::log::Info("log_number_{}", count);
  if (count < threshold) {
    SetRevenueCache(threshold, static_cast<float>(sum));
    return;
  }
  engine::log::Info("log_ads_{}", threshold);
  engine::log::Info("log_rev_{}", sum);
  GAManager::LogEvent("ad_impression_threshold_" + std::to_string(threshold),
                      AnalyticsParameters{{"ad_platform", std::string("applovin")},
                                          {"ad_source", revenue.AdSource},
                                          {"ad_unit_name", revenue.AdUnitName},
                                          {"currency", std::string("USD")},
                                          {"value", sum},
                                          {"placement", revenue.Placement.value_or("")},
                                          {"country_code", MediationCountryCode()},
                                          {"ad_format", revenue.AdFormat}});
  SetRevenueCache(threshold, 0);
  // The setter adds, so passing -count brings the stored count to 0.
  SetNumberShowAds(threshold, -count);
}

int AnalyticsRevenueAds::GetNumberShowAds(int threshold) {
  return engine::Engine::Get().Prefs().GetInt(CountKey(threshold), 0);
}

void AnalyticsRevenueAds::SetNumberShowAds(int threshold, int numberAds) {
  engine::Engine::Get().Prefs().SetInt(CountKey(threshold), GetNumberShowAds(threshold) + numberAds);
}

float AnalyticsRevenueAds::GetRevenueCache(int threshold) {
  return engine::Engine::Get().Prefs().GetFloat(RevenueKey(threshold), 0.0f);
}

void AnalyticsRevenueAds::SetRevenueCache(int threshold, float rev) {
  engine::Engine::Get().Prefs().SetFloat(RevenueKey(threshold), rev);
}

}  // namespace Kestal
