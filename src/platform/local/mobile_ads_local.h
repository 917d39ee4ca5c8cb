#pragma once
// The local mobile-ads SDK (platform/ads/mobile_ads_sdk.h) over the house ads. Every object it
// hands out holds the session it was made in; ResetServices ends the session, and an object of an
// ended session raises nothing more. Loads complete after Services().loadSeconds of the engine's
// real time; events go through Raise, so they arrive in a later frame on the main thread, or on
// the SDK's worker thread when the game asked for that.
//
// Files: mobile_ads_sdk.cpp (start, loads), mobile_full_screen_ad.cpp, mobile_banner_view.cpp,
// mobile_native_ad.cpp. Main thread, but for the events raised on the worker.

#include <atomic>
#include <functional>
#include <memory>

#include "platform/ads/mobile_ads_sdk.h"
#include "platform/local/house_ads.h"

namespace platform::ads {

struct MobileAdsSession {
  bool starting = false, initialized = false;
  std::atomic<bool> eventsOnMainThread{true};
  std::atomic<bool> ended{false};
};
using Session = std::shared_ptr<MobileAdsSession>;

// Hands `event` over as the session's setting says; dropped once the session has ended.
void Raise(const Session& session, std::function<void()> event);
// Waits until the worker has raised everything handed to it (tests, reset).
void WaitForWorkerEvents();
AdValue ValueOf(double revenueUsd);

class LocalMobileAds final : public MobileAdsSdk {
 public:
  static constexpr const char* kAdapter = "HouseAds";

  void SetRaiseAdEventsOnMainThread(bool onMainThread) override { session_->eventsOnMainThread = onMainThread; }
  void SetIosAppPauseOnBackground(bool pause) override { iosAppPause_ = pause; }
  void Initialize(std::function<void(const InitializationStatus*)> onComplete) override;
  void Load(FullScreenFormat format, const std::string& unit, LoadHandler onLoaded) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) override;
  std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& unit) override;

  // Ends the session: the objects handed out so far go quiet.
  void Reset();

 private:
  Session session_ = std::make_shared<MobileAdsSession>();
  bool iosAppPause_ = true;
};

LocalMobileAds& LocalMobileAdsSdk();

std::shared_ptr<FullScreenAd> MakeFullScreenAd(Session session, FullScreenFormat format, std::string unit, const local::HouseAd& ad);
std::shared_ptr<BannerView> MakeBannerView(Session session, std::string unit, AdSize size, AdPosition position);
std::shared_ptr<NativeAdLoader> MakeNativeAdLoader(Session session, std::string unit);

}  // namespace platform::ads
