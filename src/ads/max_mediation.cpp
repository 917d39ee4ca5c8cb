/*
 * Connects the mediation SDK to the callback bundles in both directions. Start-up fills in missing
 * settings, subscribes the served formats and only then initialises the SDK, whose answer ends in
 * the success or failure handler. Loads and view shows then pass the gate and call the SDK, and
 * its reports come back through the closures built in Forward. Full-screen shows and readiness
 * queries go to the SDK without waiting.
 */
#include "ads/max_mediation.h"

#include "ads/ad_sdks.h"
#include "ads/ad_settings.h"
#include "ads/ads_manager.h"

namespace Kestal::Ads {
namespace {

using platform::ads::MediationFormat;

// Native has no case of its own and would come out as Rewarded, so it must not be passed in.
// SetupNativeAds and LoadNativeAd keep to that by never calling this.
MediationFormat SdkFormat(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return MediationFormat::AppOpen;
    case AdFormat::Banner: return MediationFormat::Banner;
    case AdFormat::Inter: return MediationFormat::Interstitial;
    case AdFormat::MRec: return MediationFormat::MRec;
    default: return MediationFormat::Rewarded;
  }
}

}  // namespace

engine::Routine MaxMediation::OnFirstFrame() {
  co_await ServiceManager::OnFirstFrame();
  const AdSettingsValues& settings = AdSettings::Current();
  // Values set on the component win; the settings fill only the gaps.
  if (sdkKey.empty()) sdkKey = settings.mediationSdkKey;
  if (!bannerPosition) bannerPosition = settings.BannerPlace();
  auto& sdk = MediationPort();
  sdk.SetSdkKey(sdkKey);
  // Subscribing comes before Initialize, so that no report made during or right after
  // initialisation finds the formats without a listener.
  SetupAds();
  // The SDK may answer after this component is gone. The closure therefore holds a Ref instead of
  // this, and drops the answer when the Ref no longer resolves.
  sdk.OnInitialized([self = engine::Ref<MaxMediation>(this)](const platform::ads::MediationConfiguration& c) {
    if (auto* m = self.TryGet()) m->OnSdkInitialized(c);
  });
  sdk.Initialize();
}

void MaxMediation::OnSdkInitialized(const platform::ads::MediationConfiguration& configuration) {
  if (configuration.isSuccessfullyInitialized) {
    engine::log::Info("MaxMediation: the mediation SDK is initialised");
    OnInitSucceedHandler();
  } else {
    engine::log::Error("MaxMediation: the mediation SDK failed to initialise");
    OnInitFailedHandler();
  }
}

// Every SDK report of the format raises its bundle callback; a view's load outcome is also its
// display outcome, each with its own error record.
void MaxMediation::Forward(AdFormat format) {
  using platform::ads::MediationAdInfo;
  using platform::ads::MediationErrorInfo;
  const bool view = format == AdFormat::Banner || format == AdFormat::MRec;
  // The closures copy the currency now, so a later change of currencyCode does not reach
  // impressions of formats already subscribed.
  const std::string currency = AdsManager::Instance().currencyCode;
  // The SDK may report on any thread, where references cannot be resolved; the provider lives
  // as long as the scene that holds the SDK's subscriptions.
  AdEventCallbacks* const target = &Callbacks(format);
  // Captures the pointer by value, so the closures can outlive this call without referring to its
  // locals.
  auto bundle = [target] { return target; };
  // Builds the callback for events that carry just the unit id. The pointer to member chooses the
  // event, and the SDK's ad info is dropped.
  auto plain = [bundle](Multicast<const std::string&> AdEventCallbacks::*event) {
    return [bundle, event](const std::string& unit, const MediationAdInfo&) {
      if (auto* b = bundle()) (b->*event).Raise(unit);
    };
  };
  platform::ads::MediationCallbacks c;
  c.onLoaded = [bundle, view](const std::string& unit, const MediationAdInfo&) {
    if (auto* b = bundle()) {
      b->_onAdLoadedEvent.Raise(unit);
      // For a banner or MRec, one load report raises loaded and then displayed, in that order.
      if (view) b->_onAdDisplayedEvent.Raise(unit);
    }
  };
  c.onLoadFailed = [bundle, view](const std::string& unit, const MediationErrorInfo& error) {
    if (auto* b = bundle()) {
      b->_onAdLoadFailedEvent.Raise(unit, AdErrorInfo(error));
      if (view) b->_onAdFailedToDisplayEvent.Raise(unit, AdErrorInfo(error));
    }
  };
  c.onClicked = plain(&AdEventCallbacks::_onAdClickedEvent);
  c.onRevenuePaid = [bundle, currency](const std::string& unit, const MediationAdInfo& ad) {
    if (auto* b = bundle()) b->_onAdImpressionEvent.Raise(unit, AdRevenueInfo(ad, currency));
  };
  // Views get expand and collapse reports. Full-screen formats have display reports of their own,
  // so their displayed and failed-to-display events come from those and not from the load outcome.
  if (view) {
    c.onExpanded = plain(&AdEventCallbacks::_onAdExpandedEvent);
    c.onCollapsed = plain(&AdEventCallbacks::_onAdCollapsedEvent);
  } else {
    c.onDisplayFailed = [bundle](const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo&) {
      if (auto* b = bundle()) b->_onAdFailedToDisplayEvent.Raise(unit, AdErrorInfo(error));
    };
    c.onDisplayed = plain(&AdEventCallbacks::_onAdDisplayedEvent);
    c.onHidden = plain(&AdEventCallbacks::_onAdClosedEvent);
  }
  // The other formats leave onRewardReceived unset, so only rewarded units can raise the reward
  // event.
  if (format == AdFormat::Rewarded) {
    c.onRewardReceived = [bundle](const std::string& unit, const platform::ads::MediationReward& reward,
                                  const MediationAdInfo&) {
      if (auto* b = bundle()) b->_onAdReceivedRewardEvent.Raise(unit, AdReward::From(reward));
    };
  }
  MediationPort().Subscribe(SdkFormat(format), std::move(c));
}

bool MaxMediation::IsAppOpenAdReady(const std::string& id) { return MediationPort().IsReady(MediationFormat::AppOpen, id); }
bool MaxMediation::IsInterAdReady(const std::string& id) { return MediationPort().IsReady(MediationFormat::Interstitial, id); }
bool MaxMediation::IsRewardedAdReady(const std::string& id) { return MediationPort().IsReady(MediationFormat::Rewarded, id); }

void MaxMediation::ShowAppOpenAd(const std::string& id) { MediationPort().Show(MediationFormat::AppOpen, id, ""); }
void MaxMediation::ShowInterAd(const std::string& id, const std::string& placement) {
  MediationPort().Show(MediationFormat::Interstitial, id, placement);
}
void MaxMediation::ShowRewardedAd(const std::string& id, const std::string& placement) {
  // A unit that is not ready is skipped without an SDK call or an event from here; the app-open
  // and interstitial shows pass the request on unchecked.
  if (IsRewardedAdReady(id)) MediationPort().Show(MediationFormat::Rewarded, id, placement);
}

engine::Routine MaxMediation::LoadFullScreen(AdFormat format, std::string adUnitId) {
  // A refused start throws out of this await, so the SDK is neither queried nor asked to load. The
  // id is copied into Gate because it is still needed below.
  co_await Gate(format, adUnitId);
  auto& sdk = MediationPort();
  if (sdk.IsReady(SdkFormat(format), adUnitId)) {
    Callbacks(format)._onAdLoadedEvent.Raise(adUnitId);
  } else {
    sdk.Load(SdkFormat(format), adUnitId);
  }
}

engine::Routine MaxMediation::ShowView(AdFormat format, std::string adUnitId, bool isShow) {
  // Only a show awaits the gate. A hide goes straight to HideView, even while start-up is still
  // running.
  if (isShow) co_await Gate(format, adUnitId);
  if (isShow) {
    MediationPort().ShowView(SdkFormat(format), adUnitId);
  } else {
    MediationPort().HideView(SdkFormat(format), adUnitId);
  }
}

// Skips the gate, so the caller gets its failure at once whatever the state of start-up.
engine::Routine MaxMediation::LoadNativeAd(engine::Ref<NativeAdView>, std::string, Action, Action onLoadFailed) {
  engine::log::Warn("MaxMediation:LoadNativeAd: do nothing");
  if (onLoadFailed) onLoadFailed();
  co_return;
}

void MaxMediation::CreateBannerView(const std::string& adUnitId, glm::vec4 backgroundColor) {
  auto& sdk = MediationPort();
  // The fallback covers a call made before OnFirstFrame has filled in bannerPosition.
  sdk.CreateBanner(adUnitId, bannerPosition.value_or(AdSettings::Current().BannerPlace()));
  sdk.SetBannerBackgroundColor(adUnitId, backgroundColor);
}

void MaxMediation::CreateMRecView(const std::string& adUnitId) {
  if (isCustomMRecPos) {
    MediationPort().CreateMRec(adUnitId, mRecCustomPos);
  } else {
    MediationPort().CreateMRec(adUnitId, mRecPosition);
  }
}

}  // namespace Kestal::Ads
