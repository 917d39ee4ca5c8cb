/*
 * Serves the game's own advertisements from a fixed table and prices their impressions. A single
 * counter walks the table for all callers, so formats and SDKs asking in turn share one rotation
 * rather than each having its own. Pricing is separate from that rotation: it depends only on the
 * format and the creative passed in.
 */
#include "platform/local/house_ads.h"

#include <cstddef>

namespace platform::local {
namespace {

// Shared by all the table's entries as the advertiser's name.
constexpr const char* kAdvertiser = "Strut Salon";

// Titles and bodies speak as the salon does: every advertisement points at a part of the game.
const std::vector<HouseAd> kAds = {
    {{"stylist_pass", "Stylist on call", "Stuck on a look? The stylist picks the perfect piece for today's theme.",
      "Call the stylist", kAdvertiser, 0xff6fb5},
     1.3, "Strut", "Free"},
    {{"lucky_box", "The Lucky Box is back", "Rare pieces wait inside. Spot the box on the salon floor and grab it first!",
      "Find the box", kAdvertiser, 0xffc94d},
     1.1, "Strut", "Free"},
    {{"body_studio", "Body Studio", "Shape the head, the shoulders, the legs: walk out as the silhouette the theme asks for.",
      "Visit the studio", kAdvertiser, 0x7fd1ae},
     1.0, "Strut", "Free"},
    {{"daily_gifts", "Seven days of gifts", "Drop by every day: the gift ladder climbs all the way to a full outfit.",
      "See today's gift", kAdvertiser, 0x8fa8ff},
     0.9, "Strut", "Free"},
    {{"gold_booster", "Twice the gold", "Catch a x2 booster during a round and every coin from the podium counts double.",
      "Get the booster", kAdvertiser, 0xffa64d},
     1.2, "Strut", "Free"},
    {{"hair_salon", "New at the hair station", "Fresh cuts and bold colours just arrived. Which one wins the vote tonight?",
      "Book a cut", kAdvertiser, 0xc58bff},
     0.8, "Strut", "Free"},
    {{"catwalk_night", "Catwalk night", "Beach glam, retro disco, red carpet: the themes turn tonight. Be ready to strut.",
      "Join the show", kAdvertiser, 0xff5d73},
     1.0, "Strut", "Free"},
    {{"makeup_bar", "The make-up bar", "Lashes, glitter and a lipstick shade for every theme. Try them all before the show.",
      "Try a shade", kAdvertiser, 0xf78fb3},
     0.9, "Strut", "Free"},
};

// Counts the creatives handed out since the last reset; it is not wrapped here but where it is
// used.
std::size_t turn = 0;

}  // namespace

const std::vector<HouseAd>& HouseAds() { return kAds; }

// The remainder wraps the count: with eight entries, counts 0 to 7 give each once and 8 gives the
// first again. The reference points into the constant table, so it stays valid after later calls
// and resets.
const HouseAd& NextHouseAd() { return kAds[turn++ % kAds.size()]; }

void ResetHouseAdTurn() { turn = 0; }

double ImpressionRevenue(HouseAdFormat format, const HouseAd& ad) {
  // Base prices a thousand impressions would fetch, in USD.
  double perThousand = 1;
  switch (format) {
    case HouseAdFormat::AppOpen: perThousand = 6; break;
    case HouseAdFormat::Banner: perThousand = 0.5; break;
    case HouseAdFormat::Interstitial: perThousand = 10; break;
    case HouseAdFormat::MRec: perThousand = 1.2; break;
    case HouseAdFormat::Native: perThousand = 2.5; break;
    case HouseAdFormat::Rewarded: perThousand = 18; break;
  }
  // Divided by 1000 because the base is the price of a thousand impressions. A rewarded ad with
  // worth 1.3 earns 18 * 1.3 / 1000 = 0.0234 USD, a banner with worth 0.8 earns 0.5 * 0.8 / 1000 =
  // 0.0004.
  return perThousand * ad.worth / 1000;
}

// These strings have to match the spelling in services.json, so renaming one here means changing
// the configuration too.
const char* FormatKey(HouseAdFormat format) {
  switch (format) {
    case HouseAdFormat::AppOpen: return "app_open";
    case HouseAdFormat::Banner: return "banner";
    case HouseAdFormat::Interstitial: return "interstitial";
    case HouseAdFormat::MRec: return "mrec";
    case HouseAdFormat::Native: return "native";
    case HouseAdFormat::Rewarded: return "rewarded";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

}  // namespace platform::local
