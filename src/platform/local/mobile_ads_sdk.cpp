/*
 * Starts the house-ad SDK, completes full-screen loads and carries events to the thread the
 * session asks for. Initialize marks the session initialized in a posted action; until that has
 * run, Load answers with kNotInitialized. A load waits on the service loop, then takes the next
 * house ad and passes the result through Raise. Queued work and the objects made here keep the
 * session by shared pointer, so Reset can end the old session and begin another without knowing
 * who still holds it.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/local/mobile_ads_local.h"
#include "platform/local/service_loop.h"
#include "platform/local/worker_queue.h"
#include "platform/services_config.h"

namespace platform::ads {
namespace {

local::WorkerQueue& EventWorker() {
  static local::WorkerQueue worker("MobileAds event worker");
  return worker;
}

local::HouseAdFormat HouseFormat(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::AppOpen: return local::HouseAdFormat::AppOpen;
    case FullScreenFormat::Interstitial: return local::HouseAdFormat::Interstitial;
    case FullScreenFormat::Rewarded: return local::HouseAdFormat::Rewarded;
  }
  return local::HouseAdFormat::Interstitial;
}

}  // namespace

std::string AdError::ToString() const { return fmt::format("Code: {}, Message: {}, Domain: house ads", code, message); }

// The end of the session is tested twice, now and when the event runs, since Reset may fall
// between the two. The closure keeps its own session pointer, so the second test reads the session
// the event came from, not its successor. The thread is chosen at this call; a later change of the
// setting does not move an event already queued.
void Raise(const Session& session, std::function<void()> event) {
  if (session->ended) return;
  auto guarded = [session, event = std::move(event)] {
    if (!session->ended) event();
  };
  if (session->eventsOnMainThread)
    local::Post(std::move(guarded));
  else
    EventWorker().Run(std::move(guarded));
}

void WaitForWorkerEvents() { EventWorker().WaitIdle(); }

// Whole micros, rounded to the nearest: 0.0125 dollars become 12500.
AdValue ValueOf(double revenueUsd) {
  return {std::llround(revenueUsd * 1e6), "USD", AdValue::Precision::PublisherProvided};
}

void LocalMobileAds::Initialize(std::function<void(const InitializationStatus*)> onComplete) {
  if (session_->starting) {
    engine::log::Warn("MobileAds: Initialize called again; the first call stands");
    return;
  }
  // Set before the post, so a second call in the same frame is refused too.
  session_->starting = true;
  // The status is reported on the main thread, whatever the event setting.
  local::Post([session = session_, onComplete = std::move(onComplete)] {
    // A failed start is reported as a null status, and initialized stays false, so later loads
    // answer kNotInitialized.
    if (Services().Fails("mobile_ads")) {
      engine::log::Error("MobileAds: did not start (services.json lists \"mobile_ads\" under \"failed_start\")");
      if (onComplete) onComplete(nullptr);
      return;
    }
    session->initialized = true;
    // A local of this action: the pointer given to onComplete is good only during the call.
    InitializationStatus status;
    status.adapters[kAdapter] = {AdapterStatus::State::Ready, "the game's own advertisements"};
    if (onComplete) onComplete(&status);
  });
}

void LocalMobileAds::Load(FullScreenFormat format, const std::string& unit, LoadHandler onLoaded) {
  if (!session_->initialized) {
    return Raise(session_, [onLoaded = std::move(onLoaded)] {
      const AdError error{kNotInitialized, "The SDK has not been initialised"};
      if (onLoaded) onLoaded(nullptr, &error);
    });
  }
  local::PostAfter(Services().loadSeconds, [session = session_, format, unit, onLoaded = std::move(onLoaded)] {
    if (session->ended) return;
    if (Services().NoFill(local::FormatKey(HouseFormat(format)))) {
      return Raise(session, [onLoaded] {
        const AdError error{kNoFill, "No fill."};
        if (onLoaded) onLoaded(nullptr, &error);
      });
    }
    auto ad = MakeFullScreenAd(session, format, unit, local::NextHouseAd());
    Raise(session, [onLoaded, ad] {
      if (onLoaded) onLoaded(ad, nullptr);
    });
  });
}

std::shared_ptr<BannerView> LocalMobileAds::CreateBannerView(const std::string& unit, AdSize size, AdPosition position) {
  return MakeBannerView(session_, unit, size, position);
}

std::shared_ptr<NativeAdLoader> LocalMobileAds::CreateNativeAdLoader(const std::string& unit) {
  return MakeNativeAdLoader(session_, unit);
}

void LocalMobileAds::Reset() {
  // Ended before the wait, so events still queued on the worker pass without running their
  // callbacks.
  session_->ended = true;
  WaitForWorkerEvents();
  session_ = std::make_shared<MobileAdsSession>();
  iosAppPause_ = true;
}

LocalMobileAds& LocalMobileAdsSdk() {
  static LocalMobileAds sdk;
  return sdk;
}

MobileAdsSdk& MobileAds() { return LocalMobileAdsSdk(); }

}  // namespace platform::ads
