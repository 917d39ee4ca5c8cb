// The secondary provider's start-up, full-screen formats and banner.
#include "ads/admob_mediation.h"

#include "ads/ad_sdks.h"
#include "ads/main_thread.h"

namespace Kestal::Ads {

using platform::ads::FullScreenAd;
using platform::ads::FullScreenFormat;

// How the full-screen formats differ.
struct AdmobFullScreenRow {
  AdFormat format;
  FullScreenFormat sdkFormat;
  // Names the provider's member that keeps the loaded ad, so one load, hold and destroy path
  // serves all three formats.
  std::shared_ptr<FullScreenAd> AdmobMediation::*held;
  const char* formatText;  // of revenue records
  const char* destroyLog;
  const char* loadLog;  // fmt pattern, {} the unit id
  const char* unexpectedLog;
  const char* unknownError;
  const char* impressionLog;
  // When true, the loaded event is raised before the ad is stored, so a listener that checks
  // readiness inside the event does not see the new ad yet.
  bool loadedBeforeHeld;
};

namespace {

// RowOf picks rows by position, so their order must stay in step with it. Load callbacks keep
// references to rows, which works because the table lives as long as the program.
const AdmobFullScreenRow kRows[] = {
    {AdFormat::AppOpen, FullScreenFormat::AppOpen, &AdmobMediation::_appOpenAd, "APPOPEN",
     "AdmobMediation: Destroying app open ad.", "AdmobMediation:LoadAppOpenAd: Loading app open ad \"{}\".",
     "AdmobMediation: Unexpected error: App open ad load event fired with  null ad and null error.",
     "Admob AppOpen Ad unknown error", "AdmobMediation: App open ad recorded an impression.", false},
    {AdFormat::Inter, FullScreenFormat::Interstitial, &AdmobMediation::_interAd, "INTER",
     "AdmobMediation: Destroying inter ad.", "AdmobMediation:LoadInterAd: Loading inter ad.",
     "AdmobMediation:LoadInterAd: Unexpected error: Inter ad load event fired with  null ad and null error.",
     "Admob Inter Ad unknown error", "AdmobMediation: Inter ad recorded an impression.", true},
    {AdFormat::Rewarded, FullScreenFormat::Rewarded, &AdmobMediation::_rewardedAd, "REWARDED",
     "AdmobMediation: Destroying rewarded ad.", "AdmobMediation:LoadRewardedAd: Loading rewarded ad \"{}\".",
     "AdmobMediation:LoadRewardedAd: Unexpected error: Rewarded ad load event fired with  null ad and null error.",
     "Admob Rewarded Ad unknown error", "AdmobMediation: Rewarded ad recorded an impression.", false},
};

// Anything but AppOpen and Inter gets the rewarded row, even Banner, so callers must pass one of
// the three full-screen formats.
const AdmobFullScreenRow& RowOf(AdFormat format) {
  return kRows[format == AdFormat::AppOpen ? 0 : format == AdFormat::Inter ? 1 : 2];
}

}  // namespace

engine::Routine AdmobMediation::OnFirstFrame() {
  co_await ServiceManager::OnFirstFrame();
  auto& sdk = MobileAdsPort();
  sdk.SetRaiseAdEventsOnMainThread(raiseAdEventsOnMainThread);
  sdk.SetIosAppPauseOnBackground(iOSAppPauseOnBackground);
  // The SDK may answer after this provider is gone: the answer reaches it only if it still lives.
  sdk.Initialize([self = engine::Ref<AdmobMediation>(this)](const platform::ads::InitializationStatus* status) {
    // The status is copied because the handler below may run after this callback has returned; an
    // empty copy stands for a null status.
    std::optional<platform::ads::InitializationStatus> copy;
    if (status) copy = *status;
    OnMainThreadNowOrNext([self, copy] {
      if (AdmobMediation* live = self.TryGet()) live->OnInitialized(copy ? &*copy : nullptr);
    });
  });
}

void AdmobMediation::OnInitialized(const platform::ads::InitializationStatus* status) {
  if (!status) {
    engine::log::Error("AdmobMediation: the mobile-ads SDK could not start");
    return OnInitFailedHandler();
  }
  // Adapters that are not ready are just logged; the start still counts as a success.
  for (const auto& [name, adapter] : status->adapters)
    engine::log::Info("{0}: Adapter {1} is {2}", "AdmobMediation", name,
                      adapter.state == platform::ads::AdapterStatus::State::Ready ? "Ready" : "NotReady");
  engine::log::Info("AdmobMediation: the mobile-ads SDK is initialised");
  OnInitSucceedHandler();
}

// The id is not compared: the answer concerns the one held ad. With the 14400 second timeout, an
// ad held at unix second 1000 expires at 15400: still ready at 15399, no longer at 15400.
bool AdmobMediation::IsAppOpenAdReady(const std::string&) {
  return Ready(_appOpenAd) && engine::Engine::Get().Now().unixSeconds < appOpenAdExpireTime.unixSeconds;
}
bool AdmobMediation::IsInterAdReady(const std::string&) { return Ready(_interAd); }
bool AdmobMediation::IsRewardedAdReady(const std::string&) { return Ready(_rewardedAd); }

void AdmobMediation::ShowAppOpenAd(const std::string& adUnitId) {
  engine::log::Info("AdmobMediation:ShowAppOpenAd");
  // The check also covers an empty pointer, so it must stay ahead of Show. An ad that is not ready
  // ends the call with no event raised.
  if (!IsAppOpenAdReady(adUnitId)) return;
  engine::log::Info("AdmobMediation:ShowAppOpenAd: Showing app open ad.");
  _appOpenAd->Show();
}

void AdmobMediation::ShowInterAd(const std::string& adUnitId, const std::string&) {
  engine::log::Info("AdmobMediation:ShowInterAd");
  if (!IsInterAdReady(adUnitId)) return;
  engine::log::Info("AdmobMediation:ShowInterAd: Showing inter ad.");
  _interAd->Show();
}

void AdmobMediation::ShowRewardedAd(const std::string& adUnitId, const std::string&) {
  engine::log::Info("AdmobMediation:ShowRewardedAd: \"{}\"", adUnitId);
  if (!IsRewardedAdReady(adUnitId)) return;
  engine::log::Info("AdmobMediation:ShowRewardedAd: Showing rewarded ad: \"{}\".", adUnitId);
  // The reward arrives through Show's own callback, not through the events wired in Hold. The id
  // is copied because the caller's string may be gone by then.
  _rewardedAd->Show([this, adUnitId](const platform::ads::AdReward& reward) {
    RewardedAdCallbacks._onAdReceivedRewardEvent.Raise(adUnitId, AdReward::From(reward));
  });
}

// Replaces the held ad of one format; the outcome arrives later in OnFullScreenLoaded. The id is
// taken by value because a reference parameter could dangle while the coroutine is suspended.
engine::Routine AdmobMediation::LoadFullScreen(AdFormat format, std::string adUnitId) {
  co_await Gate(format, adUnitId);
  const AdmobFullScreenRow& row = RowOf(format);
  // Done after the wait, so the old ad stays available until then. From here the format is not
  // ready until a new ad is held.
  DestroyHeld(row);
  // The pattern is chosen at run time, hence fmt::runtime. The interstitial pattern has no {}, and
  // fmt ignores the spare argument.
  engine::log::Info("{}", fmt::format(fmt::runtime(row.loadLog), adUnitId));
  MobileAdsPort().Load(row.sdkFormat, adUnitId,
                       [self = engine::Ref<AdmobMediation>(this), &row, adUnitId](std::shared_ptr<FullScreenAd> ad,
                                                                                   const platform::ads::AdError* error) {
                         std::optional<platform::ads::AdError> copy;
                         if (error) copy = *error;
                         // If the provider is gone when this runs, a delivered ad is destroyed,
                         // since nothing would hold it.
                         OnMainThreadNowOrNext([self, &row, adUnitId, ad, copy] {
                           if (AdmobMediation* live = self.TryGet()) live->OnFullScreenLoaded(row, adUnitId, ad, copy ? &*copy : nullptr);
                           else if (ad) ad->Destroy();
                         });
                       });
}

// Ends a load with one event, loaded or failed. The error is tested first; neither ad nor error
// counts as a failure with code 0 and the row's text.
void AdmobMediation::OnFullScreenLoaded(const AdmobFullScreenRow& row, const std::string& adUnitId,
                                        std::shared_ptr<FullScreenAd> ad, const platform::ads::AdError* error) {
  AdEventCallbacks& bundle = Callbacks(row.format);
  if (error) return bundle._onAdLoadFailedEvent.Raise(adUnitId, AdErrorInfo(*error));
  if (!ad) {
    engine::log::Error("{}", row.unexpectedLog);
    return bundle._onAdLoadFailedEvent.Raise(adUnitId, AdErrorInfo::Own(row.unknownError));
  }
  if (row.loadedBeforeHeld) bundle._onAdLoadedEvent.Raise(adUnitId);
  Hold(row, adUnitId, std::move(ad));
  if (!row.loadedBeforeHeld) bundle._onAdLoadedEvent.Raise(adUnitId);
}

// Wires the ad's events to its format's callbacks, then stores it. The lambdas copy the id and
// format text because they run after this call. They keep a plain pointer to the callbacks, so the
// ad must be destroyed before the provider goes, which OnQuit does.
void AdmobMediation::Hold(const AdmobFullScreenRow& row, const std::string& id, std::shared_ptr<FullScreenAd> ad) {
  if (row.format == AdFormat::AppOpen) {
    appOpenAdExpireTime = engine::Calendar::FromUnix(engine::Engine::Get().Now().unixSeconds + TIMEOUT);
  }
  AdEventCallbacks* bundle = &Callbacks(row.format);
  const std::string formatText = row.formatText;
  const char* impressionLog = row.impressionLog;
  platform::ads::AdEvents& events = ad->events;
  events.onPaid = [bundle, id, formatText](const platform::ads::AdValue& value) {
    bundle->_onAdImpressionEvent.Raise(id, GetAdRevenueInfo(value, id, formatText));
  };
  events.onImpressionRecorded = [impressionLog] { engine::log::Info("{}", impressionLog); };
  events.onClicked = [bundle, id] { bundle->_onAdClickedEvent.Raise(id); };
  events.onFullScreenContentOpened = [bundle, id] { bundle->_onAdDisplayedEvent.Raise(id); };
  events.onFullScreenContentClosed = [bundle, id] { bundle->_onAdClosedEvent.Raise(id); };
  events.onFullScreenContentFailed = [bundle, id](const platform::ads::AdError& error) {
    bundle->_onAdFailedToDisplayEvent.Raise(id, AdErrorInfo(error));
  };
  // Stored last, so the ad cannot be shown from here before its events are wired.
  this->*row.held = std::move(ad);
}

// Does nothing when no ad is held. Destroy is called explicitly because reset drops just this
// share of the pointer.
void AdmobMediation::DestroyHeld(const AdmobFullScreenRow& row) {
  auto& held = this->*row.held;
  if (!held) return;
  engine::log::Info("{}", row.destroyLog);
  held->Destroy();
  held.reset();
}

// Hiding keeps the view, so the next show reuses it without another LoadAd. The view and its
// events stay bound to the id of the show that created it.
engine::Routine AdmobMediation::ShowBanner(std::string adUnitId, bool isShow) {
  co_await AdsMediation::ShowBanner(adUnitId, isShow);
  if (!isShow) {
    if (_bannerView) _bannerView->Hide();
    co_return;
  }
  if (!_bannerView) {
    _bannerView = MobileAdsPort().CreateBannerView(adUnitId, platform::ads::AdSize::Banner(),
                                                   platform::ads::AdPosition::Bottom);
    platform::ads::BannerView& view = *_bannerView;
    AdEventCallbacks* bundle = &BannerCallbacks;
    // The events are set before LoadAd, so an outcome reported at once is not missed.
    view.onLoaded = [bundle, adUnitId] { bundle->_onAdLoadedEvent.Raise(adUnitId); };
    view.onLoadFailed = [bundle, adUnitId](const platform::ads::AdError& e) {
      bundle->_onAdLoadFailedEvent.Raise(adUnitId, AdErrorInfo(e));
    };
    view.onPaid = [bundle, adUnitId](const platform::ads::AdValue& value) {
      bundle->_onAdImpressionEvent.Raise(adUnitId, GetAdRevenueInfo(value, adUnitId, "BANNER"));
    };
    view.onClicked = [bundle, adUnitId] { bundle->_onAdClickedEvent.Raise(adUnitId); };
    view.onFullScreenContentOpened = [bundle, adUnitId] { bundle->_onAdExpandedEvent.Raise(adUnitId); };
    view.onFullScreenContentClosed = [bundle, adUnitId] { bundle->_onAdCollapsedEvent.Raise(adUnitId); };
    view.LoadAd();
  }
  _bannerView->Show();
}

// With no co_await or co_return this is a plain function, so the exception leaves at the call
// itself, not at a later await.
engine::Routine AdmobMediation::ShowMRec(std::string, bool) {
  throw std::logic_error("AdmobMediation:ShowMRec: not implemented");
}

AdRevenueInfo AdmobMediation::GetAdRevenueInfo(const platform::ads::AdValue& adValue, const std::string& adUnitId,
                                               const std::string& adFormat) {
  AdRevenueInfo info;
  info.AdPlatform = AdMediationNetworkList::Admob;
  info.AdSource = "ADMOB";
  info.AdUnitName = adUnitId;
  info.AdFormat = adFormat;
  // For example, 2500 micros become 0.0025 currency units.
  info.Value = static_cast<double>(adValue.valueMicros) / 1'000'000.0;
  info.RevenuePrecision = fmt::format("{}", info.Value);
  info.Currency = adValue.currencyCode;
  return info;
}

// May run twice, since OnDestroyed calls it too: each member is emptied after its ad is destroyed,
// so a second pass finds nothing to do.
void AdmobMediation::OnQuit() {
  DestroyHeld(RowOf(AdFormat::AppOpen));
  DestroyHeld(RowOf(AdFormat::Rewarded));
  DestroyHeld(RowOf(AdFormat::Inter));
  if (_bannerView) {
    engine::log::Info("AdmobMediation: Destroying banner ad.");
    _bannerView->Destroy();
    _bannerView.reset();
  }
}

// Held ads raise nothing once destroyed, so none of their events outlives the provider.
void AdmobMediation::OnDestroyed() { OnQuit(); }

}  // namespace Kestal::Ads
