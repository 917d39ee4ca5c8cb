#pragma once
// The game's own advertisements, which the local ad SDKs serve: a fixed table of creatives, taken
// in turn, and what an impression of each earns by format. Main thread.

#include <string>
#include <vector>

#include "platform/local/house_screens.h"

namespace platform::local {

struct HouseAd {
  HouseCreative creative;
  double worth = 1;  // this creative's price against its format's base price
  std::string store, price;
};

// The table, in a fixed order; never empty.
const std::vector<HouseAd>& HouseAds();
// The creative for the next load: the table in turn, from its start after ResetHouseAdTurn.
const HouseAd& NextHouseAd();
void ResetHouseAdTurn();

// What one impression earns, in USD: the format's base price times the creative's worth.
double ImpressionRevenue(HouseAdFormat format, const HouseAd& ad);
// The format as services.json names it ("app_open", "banner", ...).
const char* FormatKey(HouseAdFormat format);

}  // namespace platform::local
