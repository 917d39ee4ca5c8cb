// The secondary provider's native ads: a loader per load, and the render into the waiting view.
#include "ads/ad_sdks.h"
#include "ads/admob_mediation.h"
#include "ads/main_thread.h"

namespace Kestal::Ads {

using platform::ads::NativeAdLoader;

engine::Routine AdmobMediation::LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId, Action onLoaded,
                                             Action onLoadFailed) {
  co_await Gate(AdFormat::Native, adUnitId);
  engine::log::Info("AdmobMediation:LoadNativeAd: loading ${}", adUnitId);
  std::shared_ptr<NativeAdLoader> loader = MobileAdsPort().CreateNativeAdLoader(adUnitId);
  NativeAdLoader* key = loader.get();
  loader->onFailed = [this, key, adUnitId, onLoadFailed](const platform::ads::AdError& error) {
    std::optional<NativeLoad> done = TakeNativeLoad(key);
    NativeCallbacks._onAdLoadFailedEvent.Raise(adUnitId, AdErrorInfo(error));
    if (onLoadFailed) onLoadFailed();
    // The loader is running this very report: it is let go in a later drain.
    if (done) Utilities::MainThreadDispatcher::RunOnMainThread([keep = std::move(done->loader)] {});
  };
  loader->onLoaded = [this, key, onLoaded](const std::string& unit, std::shared_ptr<platform::ads::NativeAd> ad) {
    OnNativeLoaded(key, unit, std::move(ad));
    if (onLoaded) onLoaded();
  };
  loader->onClicked = [this, adUnitId] { NativeCallbacks._onAdClickedEvent.Raise(adUnitId); };
  {
    std::lock_guard guard(viewsLock_);
    viewsMap[key] = NativeLoad{loader, adView};
  }
  loader->LoadAd();
}

std::optional<AdmobMediation::NativeLoad> AdmobMediation::TakeNativeLoad(NativeAdLoader* loader) {
  std::lock_guard guard(viewsLock_);
  auto it = viewsMap.find(loader);
  if (it == viewsMap.end()) return std::nullopt;
  NativeLoad load = std::move(it->second);
  viewsMap.erase(it);
  return load;
}

std::size_t AdmobMediation::PendingNativeLoads() const {
  std::lock_guard guard(viewsLock_);
  return viewsMap.size();
}

void AdmobMediation::OnNativeLoaded(NativeAdLoader* loader, const std::string& adUnitId,
                                    std::shared_ptr<platform::ads::NativeAd> nativeAd) {
  NativeCallbacks._onAdLoadedEvent.Raise(adUnitId);
  std::optional<NativeLoad> load = TakeNativeLoad(loader);
  if (!load) return;
  // The view may only be looked at on the main thread; the render always waits for a drain.
  OnMainThreadNowOrNext([this, load = std::move(*load), adUnitId, nativeAd] {
    // The loader may be running this very report: it is let go in a later drain.
    Utilities::MainThreadDispatcher::RunOnMainThread([keep = load.loader] {});
    if (!load.view) {
      engine::log::Warn("AdmobMediation:HandleAdLoadedEvent: ad view destroyed");
      return;
    }
    AdEventCallbacks* bundle = &NativeCallbacks;
    nativeAd->onPaid = [bundle, adUnitId](const platform::ads::AdValue& value) {
      bundle->_onAdImpressionEvent.Raise(adUnitId, GetAdRevenueInfo(value, adUnitId, "NATIVE"));
    };
    engine::Ref<NativeAdView> view = load.view;
    Utilities::MainThreadDispatcher::RunOnMainThread([this, view, adUnitId, nativeAd] {
      NativeAdView* target = view.TryGet();
      if (!target) return;
      try {
        target->AdRender(nativeAd);
        target->Owner().SetActive(true);
      } catch (const NativeAdView::RegisterNativeAdviewException& e) {
        OnRegisterNativeAdViewFailed(adUnitId, e.what());
      }
    });
  });
}

void AdmobMediation::OnRegisterNativeAdViewFailed(const std::string& adUnitId, const std::string& viewName) {
  const std::string text = "Can't register " + viewName + " view";
  engine::log::Error("AdmobMediation: {}", text);
  NativeCallbacks._onAdFailedToDisplayEvent.Raise(adUnitId, AdErrorInfo::Own(text));
}

}  // namespace Kestal::Ads
