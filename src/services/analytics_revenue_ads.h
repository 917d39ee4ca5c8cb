#pragma once
// AnalyticsRevenueAds: two running counters over the interstitial and rewarded impressions, one
// for blocks of 5 and one for blocks of 10. Each sums its block's revenue; the impression that
// fills a block sends "ad_impression_threshold_N" with the block's sum and the closing
// impression's source, unit, placement and format, and the counter starts again from zero.
//
// Stored per N: "NumberShowAdsThre" + N (impressions in the current block) and "revenueAd" + N
// (the block's sum as a 32-bit real), so a block can span several runs. When analytics is not
// ready the event is dropped but the counter is reset all the same. Main thread.

#include <string>

#include "ads/ad_records.h"

namespace Kestal {

class AnalyticsRevenueAds {
 public:
  static void SendEventAdsThreshold(const Ads::AdReportInfo& report);
  static void SendEventThreshold(const Ads::AdReportInfo& report, int threshold);

  static int GetNumberShowAds(int threshold);
  // Adds `numberAds` to the stored count.
  static void SetNumberShowAds(int threshold, int numberAds);
  static float GetRevenueCache(int threshold);
  static void SetRevenueCache(int threshold, float rev);
};

// A plain record of one impression; nothing creates or reads it.
struct ImpressionData {
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0;
  std::string AdFormat;
};

}  // namespace Kestal
