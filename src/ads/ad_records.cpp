/*
 * Converts the SDKs' own error, ad and reward structs into the ad layer's records, and writes
 * errors and revenue as JSON. The SDK headers are needed here because the record header only
 * forward-declares those structs.
 */
#include "ads/ad_records.h"

#include "platform/ads/mediation_sdk.h"
#include "platform/ads/mobile_ads_sdk.h"

namespace Kestal::Ads {

AdErrorInfo::AdErrorInfo(const platform::ads::AdError& error)
    : Code(error.code), Message(error.message), AdLoadFailureInfo(error.ToString()) {}

AdErrorInfo::AdErrorInfo(const platform::ads::MediationErrorInfo& error)
    : Code(error.code), Message(error.message), AdLoadFailureInfo(error.adLoadFailureInfo) {}

nlohmann::ordered_json AdErrorInfo::ToJson() const {
  return {{"Code", Code}, {"Message", Message}, {"AdLoadFailureInfo", AdLoadFailureInfo}};
}

AdRevenueInfo::AdRevenueInfo(const platform::ads::MediationAdInfo& ad, std::string currency)
    : AdPlatform(AdMediationNetworkList::AppLovin),
      AdSource(ad.networkName),
      AdUnitName(ad.adUnitIdentifier),
      AdFormat(ad.format),
      Value(ad.revenue),
      Currency(std::move(currency)),
      Placement(ad.placement),
      RevenuePrecision(ad.revenuePrecision) {}

// The ordered JSON type keeps the keys in the order written here. A missing placement is written
// as null, so the key is present in both cases.
nlohmann::ordered_json AdRevenueInfo::ToJson() const {
  return {{"AdPlatform", AdPlatform}, {"AdSource", AdSource},
          {"AdUnitName", AdUnitName}, {"AdFormat", AdFormat},
          {"Value", Value},           {"Currency", Currency},
          {"Placement", Placement ? nlohmann::ordered_json(*Placement) : nlohmann::ordered_json()},
          {"RevenuePrecision", RevenuePrecision}};
}

AdReward AdReward::From(const platform::ads::AdReward& reward) { return {reward.type, reward.amount}; }

AdReward AdReward::From(const platform::ads::MediationReward& reward) {
  // Braces reject a narrowing conversion, such as integer to double, so the amount is cast
  // explicitly.
  return {reward.label, static_cast<double>(reward.amount)};
}

}  // namespace Kestal::Ads
