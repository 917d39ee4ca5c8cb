#pragma once
// The records that travel from a mediation provider through the ads manager to its listeners.
// They are made per event and handed on by value; listeners may keep copies. Any thread.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::ads {
struct AdError;
struct AdReward;
struct MediationAdInfo;
struct MediationErrorInfo;
struct MediationReward;
}  // namespace platform::ads

namespace Kestal::Ads {

// Why a load or show failed. Errors made by this layer itself carry code 0 and the same text in
// both texts.
class AdErrorInfo {
 public:
  int Code = 0;
  std::string Message;
  std::string AdLoadFailureInfo;

  AdErrorInfo() = default;
  AdErrorInfo(int code, std::string message, std::string adLoadFailureInfo)
      : Code(code), Message(std::move(message)), AdLoadFailureInfo(std::move(adLoadFailureInfo)) {}
  explicit AdErrorInfo(const platform::ads::AdError& error);             // text form as failure info
  explicit AdErrorInfo(const platform::ads::MediationErrorInfo& error);  // copied field by field
  static AdErrorInfo Own(const std::string& text) { return {0, text, text}; }

  nlohmann::ordered_json ToJson() const;
};

// One paid impression. `Value` is in currency units, never micros.
class AdRevenueInfo {
 public:
  std::string AdPlatform;
  std::string AdSource;
  std::string AdUnitName;
  std::string AdFormat;
  double Value = 0;
  std::string Currency;
  std::optional<std::string> Placement;
  std::string RevenuePrecision;

  AdRevenueInfo() = default;
  // From the ad-mediation SDK's ad information, in `currency` (the ads manager's currency code).
  AdRevenueInfo(const platform::ads::MediationAdInfo& ad, std::string currency);

  nlohmann::ordered_json ToJson() const;
};

struct AdReward {
  std::string Label;
  double Amount = 0;

  static AdReward From(const platform::ads::AdReward& reward);
  static AdReward From(const platform::ads::MediationReward& reward);
};

// What every ads-manager event carries: the unit, and a failure or a paid impression when the
// event reports one.
class AdReportInfo {
 public:
  std::string adUnitId;
  std::optional<AdErrorInfo> errorInfo;
  std::optional<AdRevenueInfo> adRevenueInfo;

  AdReportInfo() = default;
  explicit AdReportInfo(std::string id) : adUnitId(std::move(id)) {}
  AdReportInfo(std::string id, AdErrorInfo error) : adUnitId(std::move(id)), errorInfo(std::move(error)) {}
  AdReportInfo(std::string id, AdRevenueInfo revenue)
      : adUnitId(std::move(id)), adRevenueInfo(std::move(revenue)) {}
};

// Names of mediation networks; nothing reads them. The two served here equal the platform
// values written into revenue records.
struct AdMediationNetworkList {
  static constexpr const char* Admob = "admob";
  static constexpr const char* AppLovin = "AppLovin";
  static constexpr const char* Partner3 = "partner3";
  static constexpr const char* Partner4 = "partner4";
  static constexpr const char* Partner5 = "partner5";
  static constexpr const char* Partner6 = "partner6";
  static constexpr const char* Partner7 = "partner7";
  static constexpr const char* Partner8 = "partner8";
  static constexpr const char* Partner9 = "partner9";
  static constexpr const char* Partner10 = "partner10";
  static constexpr const char* Partner11 = "partner11";
};

}  // namespace Kestal::Ads
