#pragma once
// The six ad formats, always in this order, and the ten reports a provider makes about an ad.

#include <array>

namespace Kestal::Ads {

enum class AdFormat { AppOpen, Banner, Inter, MRec, Native, Rewarded };
inline constexpr std::array kAdFormats{AdFormat::AppOpen, AdFormat::Banner, AdFormat::Inter,
                                       AdFormat::MRec,    AdFormat::Native, AdFormat::Rewarded};
inline constexpr int kAdFormatCount = 6;

enum class AdCallback {
  Loaded, LoadFailed, Displayed, FailedToDisplay, Clicked, Impression, Closed, ReceivedReward, Expanded, Collapsed
};
inline constexpr int kAdCallbackCount = 10;

constexpr int Index(AdFormat f) { return static_cast<int>(f); }
constexpr int Index(AdCallback c) { return static_cast<int>(c); }

}  // namespace Kestal::Ads
