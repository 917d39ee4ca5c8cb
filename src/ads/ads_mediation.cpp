/*
 * Holds the provider-independent half of mediation: it picks a format's callback bundle, wires up
 * the six formats in one pass, and dispatches full-screen loads, shows and readiness queries to
 * the per-format virtuals. The base load and show routines do nothing except wait in Gate, so an
 * override that needs a started SDK awaits Gate or its base routine first. Gate reads the status
 * and isInitialized left by the service start-up.
 */
#include "ads/ads_mediation.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "ads/ads_manager.h"
#include "foundation/singletons/base_exception.h"

namespace Kestal::Ads {
namespace {

constexpr const char* kCantStart = "Ad mediation cant start";

// The gated operation of each format, as the refusal names it.
constexpr const char* kGatedOperation[kAdFormatCount] = {"LoadAppOpenAd", "ShowBanner", "LoadInterAd",
                                                         "ShowMRec",      "LoadNativeAd", "LoadRewardedAd"};

}  // namespace

AdEventCallbacks& AdsMediation::Callbacks(AdFormat format) {
  // Index(format) selects the entry, so this order must match the enum's numbering.
  // kGatedOperation depends on the same order, so a new or moved format has to change both.
  AdEventCallbacks* bundles[kAdFormatCount] = {&AppOpenCallbacks, &BannerCallbacks, &InterCallbacks,
                                               &MRecCallbacks,    &NativeCallbacks, &RewardedAdCallbacks};
  return *bundles[Index(format)];
}

std::string AdsMediation::FullClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the mangled name is returned instead, so the log still gets something.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void AdsMediation::OnInitSucceedHandler() {
  // The base handler runs first, so the ads manager hears of this provider only after the
  // service's own success handling.
  ServiceManager::OnInitSucceedHandler();
  AdsManager::OnAdsMediationReady(this);
}

void AdsMediation::SetupAds() {
  SetupAppOpenAds();
  SetupBannerAds();
  SetupInterAds();
  SetupMRecAds();
  SetupNativeAds();
  SetupRewardedAds();
}

// The unit id is taken by value because the coroutine may stay suspended over many polls, after
// the caller's string is gone.
engine::Routine AdsMediation::Gate(AdFormat format, std::string adUnitId) {
  while (status != Core::ManagerStatus::Finished) co_await AdsManager::WaitInterval();
  // Finished covers a failed start as well as a good one; isInitialized tells them apart.
  if (isInitialized) co_return;
  if (format != AdFormat::AppOpen) Callbacks(format)._onAdLoadFailedEvent.Raise(adUnitId, AdErrorInfo::Own(kCantStart));
  throw Exception::BaseException(
      fmt::format("AdsMediation:{}: Mediation cant start. Action canceled", kGatedOperation[Index(format)]));
}

engine::Routine AdsMediation::LoadAppOpenAd(std::string adUnitId) { return Gate(AdFormat::AppOpen, std::move(adUnitId)); }
engine::Routine AdsMediation::LoadInterAd(std::string adUnitId) { return Gate(AdFormat::Inter, std::move(adUnitId)); }
engine::Routine AdsMediation::LoadRewardedAd(std::string adUnitId) {
  return Gate(AdFormat::Rewarded, std::move(adUnitId));
}
engine::Routine AdsMediation::ShowBanner(std::string adUnitId, bool isShow) {
  if (!isShow) return {};
  return Gate(AdFormat::Banner, std::move(adUnitId));
}
engine::Routine AdsMediation::ShowMRec(std::string adUnitId, bool isShow) {
  if (!isShow) return {};
  return Gate(AdFormat::MRec, std::move(adUnitId));
}
// The view and both actions are ignored here, so a refusal reaches the caller as the load-failed
// event and the exception, not through onLoadFailed.
engine::Routine AdsMediation::LoadNativeAd(engine::Ref<NativeAdView>, std::string adUnitId, Action, Action) {
  return Gate(AdFormat::Native, std::move(adUnitId));
}

bool AdsMediation::IsAdReady(AdFormat format, const std::string& adUnitId) {
  switch (format) {
    case AdFormat::AppOpen: return IsAppOpenAdReady(adUnitId);
    case AdFormat::Inter: return IsInterAdReady(adUnitId);
    case AdFormat::Rewarded: return IsRewardedAdReady(adUnitId);
    default: throw std::logic_error("AdsMediation: not a full-screen format");
  }
}

void AdsMediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  switch (format) {
    // App-open shows take no placement, so it is dropped here.
    case AdFormat::AppOpen: return ShowAppOpenAd(adUnitId);
    case AdFormat::Inter: return ShowInterAd(adUnitId, placement);
    case AdFormat::Rewarded: return ShowRewardedAd(adUnitId, placement);
    default: throw std::logic_error("AdsMediation: not a full-screen format");
  }
}

engine::Routine AdsMediation::LoadAd(AdFormat format, std::string adUnitId) {
  switch (format) {
    case AdFormat::AppOpen: return LoadAppOpenAd(std::move(adUnitId));
    case AdFormat::Inter: return LoadInterAd(std::move(adUnitId));
    case AdFormat::Rewarded: return LoadRewardedAd(std::move(adUnitId));
    default: throw std::logic_error("AdsMediation: not a full-screen format");
  }
}

}  // namespace Kestal::Ads
