/*
 * Holds what differs between the ad formats as data, so that the manager needs one body of code
 * for subscribing, loading, showing and handling reports. A row points to members of AdsManager,
 * not to objects, and the manager applies those pointers to its own instance. At start-up each
 * row's handlers are subscribed to the providers; when a report arrives, its handler entry gives
 * the log prefix and the event to raise. Loads and shows fetch the row through RowOf to find the
 * unit table, the unlock time and the log texts. The rows are constant and hold no state of their
 * own.
 */
#include "ads/ads_manager_table.h"

namespace Kestal::Ads {
namespace {

using M = AdsManager;
using C = AdCallback;

// Rows must stand in the order of Index(format), because the lookup goes by position and does not
// compare the format field. A report kind without a handler entry is not subscribed, so it raises
// no event: Native lists four, Rewarded eight, and all rows together 38. Banner, MRec and Native
// set no unlock time or show texts, so they must not be passed to IsReady or ShowFullScreen, which
// use them. The notReady and readyToShow texts are fmt formats that receive the id; Rewarded's
// ready text has no placeholder, and fmt ignores the extra argument. The loadingPrefix is plain
// text put before the id.
const AdsFormatRow kRows[kAdFormatCount] = {
    {.format = AdFormat::AppOpen, .name = "AppOpen", .units = &M::appOpenAdUnitList,
     .setupLog = "AdsManager:SetupAppOpenAdsEvents",
     .handlers = {{C::LoadFailed, &M::onAppOpenAdLoadFailed, "AdsManager:OnAppOpenAdLoadFailedEvent: "},
                  {C::Loaded, &M::onAppOpenAdLoadSuccess, "AdsManager:OnAppOpenAdLoadSuccessEvent: "},
                  {C::FailedToDisplay, &M::onAppOpenAdShowFailed, "AdsManager:OnAppOpenAdShowFailedEvent: "},
                  {C::Displayed, &M::onAppOpenAdShowSuccess, "AdsManager:OnAppOpenAdShowSuccessEvent: "},
                  {C::Clicked, &M::onAppOpenAdClicked, "AdsManager:OnAppOpenAdClickedEvent: "},
                  {C::Impression, &M::onAppOpenAdImpression, "AdsManager:OnAppOpenAdImpressionEvent: "},
                  {C::Closed, &M::onAppOpenAdClose, "AdsManager:OnAppOpenAdCloseEvent: "}},
     .unlock = &M::timeToUnlockAppOpenAd,
     .notReady = "AdsManager:ShowAppOpenAd: \"{}\"  not ready",
     .readyToShow = "AdsManager:ShowAppOpenAd: \"{}\" ready to show",
     .loadingPrefix = "AdsManager:Internal_LoadAppOpenAd: loading "},
    {.format = AdFormat::Banner, .name = "Banner", .units = &M::bannerAdUnitList,
     .setupLog = "AdsManager:SetupBannerAdsEvents",
     .handlers = {{C::LoadFailed, &M::onBannerAdLoadFailed, "AdsManager:OnBannerAdLoadFailedEvent: "},
                  {C::Loaded, &M::onBannerAdLoadSuccess, "AdsManager:OnBannerAdLoadSuccessEvent: "},
                  {C::Clicked, &M::onBannerAdClicked, "AdsManager:OnBannerAdClickedEvent: "},
                  {C::Expanded, &M::onBannerAdExpanded, "AdsManager:OnBannerAdExpandedEvent: "},
                  {C::Collapsed, &M::onBannerAdCollapsed, "AdsManager:OnBannerAdCollapsedEvent: "},
                  {C::Impression, &M::onBannerAdImpression, "AdsManager:OnBannerAdImpressionEvent: "}}},
    {.format = AdFormat::Inter, .name = "Inter", .units = &M::interAdUnitList,
     .setupLog = "AdsManager:SetupInterAdEvents",
     .handlers = {{C::Loaded, &M::onInterAdLoadSuccess, "AdsManager:OnInterAdLoadSuccessEvent: "},
                  {C::LoadFailed, &M::onInterAdLoadFailed, "AdsManager:OnInterAdLoadFailedEvent: "},
                  {C::Displayed, &M::onInterAdShowSuccess, "AdsManager:OnInterShowSuccessEvent "},
                  {C::Clicked, &M::onInterAdClicked, "AdsManager:OnInterAdClicked: "},
                  {C::FailedToDisplay, &M::onInterAdShowFailed, "AdsManager:OnInterShowFailedEvent: "},
                  {C::Closed, &M::onInterAdClose, "AdsManager:OnInterAdClosedEvent: "},
                  {C::Impression, &M::onInterAdImpression, "AdsManager:OnInterImpressionEvent: "}},
     .unlock = &M::timeToUnlockInterAd, .call = &M::onInterAdCall,
     .notReady = "AdsManager:ShowInterAd: \"{}\" not ready",
     .readyToShow = "AdsManager:ShowInterAd: \"{}\" ready to show",
     .loadingPrefix = "AdsManager:Internal_LoadInterAd: loading $"},
    {.format = AdFormat::MRec, .name = "MRec", .units = &M::mRecAdUnitList,
     .setupLog = "AdsManager:SetupMRecAdsEvents",
     .handlers = {{C::LoadFailed, &M::onMRecAdLoadFailed, "AdsManager:OnMRecAdLoadFailedEvent: "},
                  {C::Loaded, &M::onMRecAdLoadSuccess, "AdsManager:OnMRecAdLoadSuccessEvent: "},
                  {C::Clicked, &M::onMRecAdClicked, "AdsManager:OnMRecAdClickEvent: "},
                  {C::Expanded, &M::onMRecAdExpanded, "AdsManager:OnMRecAdExpandedEvent: "},
                  {C::Collapsed, &M::onMRecAdCollapsed, "AdsManager:OnMRecAdCollapsedEvent: "},
                  {C::Impression, &M::onMRecAdImpression, "AdsManager:OnMRecAdImpressionEvent: "}}},
    {.format = AdFormat::Native, .name = "Native", .units = &M::nativeAdUnitList,
     .setupLog = "AdsManager:SetupNativeAdEvents",
     .handlers = {{C::Loaded, &M::onNativeAdLoadSuccess, "AdsManager:OnNativeAdLoadSuccessEvent: "},
                  {C::LoadFailed, &M::onNativeAdLoadFailed, "AdsManager:HandleNativeAdFailedToLoad: "},
                  {C::Clicked, &M::onNativeAdClicked, "AdsManager:OnNativeAdClickedEvent: "},
                  {C::Impression, &M::onNativeAdImpression, "AdsManager:OnNativeAdImpressionEvent: "}}},
    {.format = AdFormat::Rewarded, .name = "Rewarded", .units = &M::rewardedAdUnitList,
     .setupLog = "AdsManager:SetupRewardedAdEvents",
     .handlers = {{C::Loaded, &M::onRewardedAdLoadSuccess, "AdsManager:OnRewardedAdLoadSuccessEvent: "},
                  {C::LoadFailed, &M::onRewardedAdLoadFailed, "AdsManager:OnRewardedAdLoadFailedEvent: "},
                  {C::Displayed, &M::onRewardedAdShowSuccess, "AdsManager:OnRewardedAdShowSuccessEvent: "},
                  {C::Clicked, &M::onRewardedAdClicked, "AdsManager:OnRewardedAdClickedEvent: "},
                  {C::FailedToDisplay, &M::onRewardedAdShowFailed, "AdsManager:OnRewardedAdShowFailedEvent: "},
                  {C::Closed, &M::onRewardedAdClose, "AdsManager:OnRewardedAdClosedEvent: "},
                  {C::ReceivedReward, &M::onRewardedAdReceivedReward, "AdsManager:OnRewardedAdReceivedRewardEvent: "},
                  {C::Impression, &M::onRewardedAdImpression, "AdsManager:OnRewardedAdImpressionEvent: "}},
     .unlock = &M::timeToUnlockRewardedAd, .call = &M::onRewardedAdCall,
     .notAvailable = &M::onRewardedAdNotAvailable,
     .notReady = "AdsManager:ShowRewardedAd: \"{}\" not ready",
     .readyToShow = "AdsManager:ShowRewardedAd: ready to show",
     .loadingPrefix = "AdsManager:Internal_LoadRewardedAd: loading ", .emptyIdIsError = false},
};

}  // namespace

// Picks the row by position without a bounds check, so the format must be one of the declared
// values. Inter is the third row, so Index must give 2 for it; a new format needs its row at the
// matching place, or another format's events and unit table would be used without an error. The
// reference stays valid for the whole run, which lets the subscribed handlers keep it.
const AdsFormatRow& RowOf(AdFormat format) { return kRows[Index(format)]; }

}  // namespace Kestal::Ads
