/*
 * Checks the mobile ads SDK, where a load hands back an ad object that carries its own events and
 * is shown through its own methods. Tests write the settings, start the SDK, load, let the load
 * time pass, attach handlers to the ad and then show it on a fake screen. Callbacks come on the
 * main thread during frames unless the SDK was told otherwise; then a test has to wait for the
 * worker before it reads results. Banner views keep their handlers on the view and can be shown
 * again and again, full-screen ads once.
 */
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/ads/mobile_ads_sdk.h"
#include "platform/local/mobile_ads_local.h"
#include "services_fixture.h"

namespace {

using platform::ads::AdError;
using platform::ads::AdReward;
using platform::ads::AdValue;
using platform::ads::FullScreenAd;
using platform::ads::FullScreenFormat;
using platform::ads::InitializationStatus;
using platform::ads::MobileAdsSdk;

class MobileAdsTest : public ServicesTest {
 protected:
  MobileAdsSdk& sdk = platform::ads::MobileAds();

  // True only for a status with at least one adapter whose first entry is Ready. The pointer and
  // the map are tested first because a failed start passes null and an empty map has no first
  // entry.
  bool Start() {
    bool reported = false, started = false;
    sdk.Initialize([&](const InitializationStatus* status) {
      reported = true;
      started = status && !status->adapters.empty() &&
                status->adapters.begin()->second.state == platform::ads::AdapterStatus::State::Ready;
    });
    Frames(1);
    EXPECT_TRUE(reported);
    return started;
  }

  // An error of 0 stands both for success and for no answer yet; calls tells the two apart.
  struct Loaded {
    std::shared_ptr<FullScreenAd> ad;
    int error = 0;
    int calls = 0;
  };
  std::shared_ptr<Loaded> Load(FullScreenFormat format, const std::string& unit) {
    // Shared with the callback, which runs long after this function has returned and fills in the
    // result the caller is holding.
    auto out = std::make_shared<Loaded>();
    sdk.Load(format, unit, [out](std::shared_ptr<FullScreenAd> ad, const AdError* error) {
      ++out->calls;
      out->ad = std::move(ad);
      out->error = error ? error->code : 0;
    });
    return out;
  }

  // Subscribes to every event of `ad`, as "event" lines.
  static void Record(FullScreenAd& ad, std::vector<std::string>& events, std::vector<AdValue>* paid = nullptr) {
    ad.events.onFullScreenContentOpened = [&events] { events.push_back("opened"); };
    ad.events.onImpressionRecorded = [&events] { events.push_back("impression"); };
    ad.events.onClicked = [&events] { events.push_back("clicked"); };
    ad.events.onFullScreenContentClosed = [&events] { events.push_back("closed"); };
    ad.events.onFullScreenContentFailed = [&events](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); };
    ad.events.onPaid = [&events, paid](const AdValue& v) {
      events.push_back("paid");
      if (paid) paid->push_back(v);
    };
  }
};

TEST_F(MobileAdsTest, FailedStartGivesNoStatusAndRefusesLoads) {
  WriteServices(R"({"failed_start": ["mobile_ads"]})");
  EXPECT_FALSE(Start());
  auto loaded = Load(FullScreenFormat::Interstitial, "in");
  // Far longer than one refusal takes, so that a second callback would show up in calls.
  Seconds(3);
  EXPECT_EQ(loaded->calls, 1);
  EXPECT_FALSE(loaded->ad);
  EXPECT_EQ(loaded->error, MobileAdsSdk::kNotInitialized);
}

TEST_F(MobileAdsTest, LoadsHandBackAnAdAfterTheDelayOrNoFill) {
  WriteServices(R"({"load_seconds": 1.0, "no_fill": ["app_open"]})");
  // Refused and not queued: the start that follows does not rescue it.
  auto early = Load(FullScreenFormat::Rewarded, "rw");  // before Initialize
  ASSERT_TRUE(Start());
  auto rewarded = Load(FullScreenFormat::Rewarded, "rw");
  auto appOpen = Load(FullScreenFormat::AppOpen, "ao");
  Seconds(0.9);
  EXPECT_EQ(early->error, MobileAdsSdk::kNotInitialized);
  // Neither count can be negative, so a sum of 0 means that neither load has answered.
  EXPECT_EQ(rewarded->calls + appOpen->calls, 0);
  Seconds(0.2);
  ASSERT_TRUE(rewarded->ad);
  EXPECT_EQ(rewarded->error, 0);
  EXPECT_TRUE(rewarded->ad->CanShowAd());
  EXPECT_FALSE(appOpen->ad);
  EXPECT_EQ(appOpen->error, MobileAdsSdk::kNoFill);
}

TEST_F(MobileAdsTest, RewardedAdPaysOnceWhenWatchedAndShowsOnce) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    platform::local::ResetServices();
    WriteServices(R"({"load_seconds": 0.2})");
    FakeScreens screens;
    Install(screens);
    ASSERT_TRUE(Start());
    auto loaded = Load(FullScreenFormat::Rewarded, "rw");
    Seconds(0.3);
    ASSERT_TRUE(loaded->ad);
    std::vector<std::string> events;
    std::vector<AdValue> paid;
    Record(*loaded->ad, events, &paid);
    loaded->ad->Show([&](const AdReward& r) { events.push_back("reward " + r.type); });
    EXPECT_TRUE(E().Paused());
    EXPECT_FALSE(loaded->ad->CanShowAd());
    screens.Watch(watched);
    Frames(1);
    // The reward's type is itself "reward", hence the doubled word. It comes after the payment and
    // before the close, and only for a watched ad.
    std::vector<std::string> expected = {"opened", "impression", "paid"};
    if (watched) expected.push_back("reward reward");
    expected.push_back("closed");
    EXPECT_EQ(events, expected);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].currencyCode, "USD");
    EXPECT_GT(paid[0].valueMicros, 1000);    // more than a thousandth of a dollar
    EXPECT_LT(paid[0].valueMicros, 100000);  // and less than a tenth

    events.clear();
    loaded->ad->Show([&](const AdReward&) { events.push_back("reward again"); });
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    // Only the start of the text is compared, so any error code will do.
    EXPECT_EQ(events[0].rfind("failed ", 0), 0u);
    EXPECT_EQ(screens.fullScreens.size(), 1u);
  }
}

TEST_F(MobileAdsTest, EventsOnTheWorkerWhenAskedAndNoneAfterDestroy) {
  WriteServices(R"({"load_seconds": 0.2})");
  // Set before the start, so that the load's callback already comes on the worker.
  sdk.SetRaiseAdEventsOnMainThread(false);
  ASSERT_TRUE(Start());
  // Guards loadThread and ad, which the worker writes and this thread reads.
  std::mutex m;
  std::thread::id loadThread;
  std::shared_ptr<FullScreenAd> ad;
  sdk.Load(FullScreenFormat::Interstitial, "in", [&](std::shared_ptr<FullScreenAd> a, const AdError*) {
    std::lock_guard lock(m);
    loadThread = std::this_thread::get_id();
    ad = std::move(a);
  });
  Seconds(0.3);
  // Seconds moves only the game's time; the worker runs at its own pace, so its callback has to be
  // waited for.
  platform::ads::WaitForWorkerEvents();
  {
    std::lock_guard lock(m);
    ASSERT_TRUE(ad);
    EXPECT_NE(loadThread, std::this_thread::get_id());
  }

  // A destroyed ad raises nothing more, even for a show already on screen.
  FakeScreens screens;
  Install(screens);
  std::vector<std::string> events;
  Record(*ad, events);
  ad->Show();
  // Destroyed between the show and the watching, so that everything Watch would raise, from opened
  // to closed, has to be held back.
  ad->Destroy();
  screens.Watch(true);
  Frames(2);
  // Without this wait an event still on its way to the worker could be missed, and the empty list
  // would prove nothing.
  platform::ads::WaitForWorkerEvents();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(MobileAdsTest, BannerViewGoesUpWhenLoadedAndPaysEachShow) {
  WriteServices(R"({"load_seconds": 0.5})");
  FakeScreens screens;
  Install(screens);
  ASSERT_TRUE(Start());
  auto view = sdk.CreateBannerView("bn", platform::ads::AdSize::Banner(), platform::ads::AdPosition::Bottom);
  std::vector<std::string> events;
  view->onLoaded = [&] { events.push_back("loaded"); };
  view->onPaid = [&](const AdValue&) { events.push_back("paid"); };
  view->onClicked = [&] { events.push_back("clicked"); };
  view->LoadAd();
  // Asked for before the load is done. The view goes up after the 0.5 s, which gives loaded and
  // paid together.
  view->Show();
  Seconds(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid"}));
  ASSERT_EQ(screens.views.size(), 1u);
  EXPECT_EQ(screens.views[0].place, platform::local::ViewPlace::Bottom);
  screens.views[0].onClicked();
  view->Hide();
  // Showing again pays again but gives no second loaded, because the view kept its ad.
  view->Show();
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid", "clicked", "paid"}));
  EXPECT_EQ(screens.hidden, std::vector<std::string>{"bn"});

  // New settings apply to the next load without another start of the SDK.
  WriteServices(R"({"load_seconds": 0.5, "no_fill": ["banner"]})");
  auto empty = sdk.CreateBannerView("bn2", platform::ads::AdSize::Banner(), platform::ads::AdPosition::Top);
  int failed = 0;
  empty->onLoadFailed = [&](const AdError& e) { failed = e.code; };
  empty->LoadAd();
  Seconds(0.6);
  EXPECT_EQ(failed, MobileAdsSdk::kNoFill);
  // Both entries belong to the first banner's two shows; the view that failed to load adds none.
  EXPECT_EQ(screens.views.size(), 2u);
}

}  // namespace
