// The secondary provider: held ads, their expiry and events, the banner view and native ads.
#include <thread>

#include "ads/my_simple_native_ad_view.h"
#include "ads_fixture.h"

using namespace ads_test;
using platform::ads::FullScreenFormat;

class Admob : public AdsTest {
 protected:
  // The base SetUp runs first because it installs the SDKs that the providers talk to. The two
  // extra units are registered once everything has started, which works because registration only
  // needs the manager to exist.
  void SetUp() override {
    AdsTest::SetUp();
    BuildStarted();
    Unit(&AdsManager::AddNewAppOpenAdUnitInfo, kAdmobAppOpen, admob);
    Unit(&AdsManager::AddNewBannerAdUnitInfo, kAdmobBanner, admob);
  }
  // Loads the unit through the manager and answers with an ad.
  std::shared_ptr<fake_ads::FullScreenAd> Load(void (*load)(const std::string&), const std::string& id) {
    // The load call only queues the request. One frame carries it to the SDK, and without that
    // frame there would be no recorded load for AnswerWithAd to answer.
    load(id);
    Frames(1);
    return mobile.AnswerWithAd();
  }
  const std::string kAdmobAppOpen = "admob-appopen", kAdmobBanner = "admob-banner";
};

// The provider is asked directly, so the manager's pacing and skip flag play no part in the
// result. The limit is exclusive: 4 * 3600 = 14400, so an age of 14399 s is still ready and 14400
// s is not.
TEST_F(Admob, AnAppOpenAdStopsBeingReadyFourHoursAfterItsLoad) {
  auto ad = Load(&AdsManager::LoadAppOpenAd, kAdmobAppOpen);
  const auto loadedAt = E().Now().unixSeconds;
  const struct {
    std::int64_t after;
    bool ready;
  } cases[] = {{0, true}, {4 * 3600 - 1, true}, {4 * 3600, false}, {9 * 3600, false}};
  for (const auto& c : cases) {
    // Only the calendar moves here and no frame is stepped, so the readiness query itself has to
    // compare the load time with the present.
    E().GetCalendar().Simulate(engine::Calendar::FromUnix(loadedAt + c.after), E().GetClock().RealTime());
    EXPECT_EQ(admob->IsAppOpenAdReady(kAdmobAppOpen), c.ready) << c.after << " s after the load";
  }
  EXPECT_FALSE(ad->destroyed) << "still held, only no longer ready";
}

TEST_F(Admob, ALoadReplacesTheHeldAdAndAFailedOneLeavesNone) {
  std::vector<AdErrorInfo> failures;
  AdsManager::AddRewardedAdLoadFailedListener([&](const AdReportInfo& r) { failures.push_back(*r.errorInfo); });
  auto first = Load(&AdsManager::LoadRewardedAd, kAdmobRewarded);
  EXPECT_TRUE(AdsManager::IsRewardedAdReady(kAdmobRewarded));
  // An ad that can still be shown would count as ready, and the next request would then never
  // reach the SDK. Clearing the flag lets the second load through.
  first->canShow = false;  // shown
  AdsManager::LoadRewardedAd(kAdmobRewarded);
  Frames(1);
  // The old ad is let go when the new request goes out, before its answer is known. That is why
  // the error below leaves the provider with no ad instead of the previous one.
  EXPECT_TRUE(first->destroyed);
  mobile.AnswerWithError();
  EXPECT_EQ(admob->_rewardedAd, nullptr);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Code, platform::ads::MobileAdsSdk::kNoFill);
  EXPECT_EQ(failures[0].Message, "no fill");
}

// A load that the SDK answers after its provider is gone reaches nobody, and its ad is let go.
TEST_F(Admob, ALoadAnsweredAfterTheProviderIsGoneIsDropped) {
  AdsManager::LoadRewardedAd(kAdmobRewarded);
  Frames(1);
  ASSERT_FALSE(mobile.loads.empty());
  engine::Destroy(admob->Owner());
  Frames(1);
  // The test keeps its own shared pointer to the ad, so the destroyed flag can still be read after
  // the answer has been dropped.
  auto ad = mobile.AnswerWithAd();
  Frames(1);
  EXPECT_TRUE(ad->destroyed);
}

TEST_F(Admob, AHeldAdReportsItsEventsAndPaidMicrosAsRevenue) {
  std::vector<std::string> seen;
  AdsManager::AddInterAdImpressionListener([&](const AdReportInfo& r) {
    // std::to_string prints a floating-point value with six decimals, so 2,000,000 micros arrive
    // as 2.0 and read "2.000000".
    seen.push_back("impression " + std::to_string(r.adRevenueInfo->Value) + " " + r.adRevenueInfo->Currency);
  });
  AdsManager::AddInterAdShowSuccessListener([&](const AdReportInfo&) { seen.push_back("shown"); });
  AdsManager::AddInterAdClickedListener([&](const AdReportInfo&) { seen.push_back("clicked"); });
  AdsManager::AddInterAdCloseListener([&](const AdReportInfo&) { seen.push_back("closed"); });
  auto ad = Load(&AdsManager::LoadInterAd, kAdmobInter);
  // An interstitial is ready only strictly after its unlock time, so -1 puts that moment in the
  // past whatever the clock reads.
  AdsManager::SetTimeToUnlockInterAd(-1);
  ASSERT_TRUE(AdsManager::ShowInterAd("p", kAdmobInter));
  Frames(1);
  EXPECT_EQ(ad->shown, 1);
  ad->events.onFullScreenContentOpened();
  // This event adds no entry of its own. The single impression in the expected list carries the
  // revenue, which is known only from the paid event that follows.
  ad->events.onImpressionRecorded();
  ad->events.onPaid({2'000'000, "USD"});
  ad->events.onClicked();
  // The ad has to look used before the close is reported, because the close asks for a new load
  // and a unit that is still ready is not loaded again.
  ad->canShow = false;
  ad->events.onFullScreenContentClosed();
  EXPECT_EQ(seen, (std::vector<std::string>{"shown", "impression 2.000000 USD", "clicked", "closed"}));
  Frames(1);
  EXPECT_EQ(mobile.loads.size(), 2u) << "the close loads again";
}

TEST_F(Admob, ALoadOutcomeFromAWorkerIsHandedToTheMainThread) {
  AdsManager::LoadInterAd(kAdmobInter);
  Frames(1);
  auto ad = std::make_shared<fake_ads::FullScreenAd>();
  std::thread sdk([&] { mobile.loads.back().answer(ad, nullptr); });
  // Joining first means the worker has delivered its answer before the checks run. The ad is still
  // missing afterwards because the outcome is queued, and only the next frame stores it and clears
  // isLoading.
  sdk.join();
  EXPECT_EQ(admob->_interAd, nullptr);
  Frames(1);
  EXPECT_EQ(admob->_interAd, ad);
  EXPECT_FALSE(AdsManager::Instance().interAdUnitList.at(kAdmobInter)->isLoading);
}

TEST_F(Admob, TwoBannerShowsMakeOneViewAndAHideBeforeAnyShowDoesNothing) {
  // No frame is stepped in this test: with the provider started, a banner request takes effect
  // within the call. A hide that comes first creates no view.
  AdsManager::ShowBanner(kAdmobBanner, false);
  EXPECT_TRUE(mobile.banners.empty());
  AdsManager::ShowBanner(kAdmobBanner, true);
  AdsManager::ShowBanner(kAdmobBanner, true);
  ASSERT_EQ(mobile.banners.size(), 1u);
  EXPECT_EQ(mobile.banners[0]->loads, 1) << "the view is asked for an ad once";
  EXPECT_EQ(mobile.banners[0]->shows, 2);
  AdsManager::ShowBanner(kAdmobBanner, false);
  EXPECT_EQ(mobile.banners[0]->hides, 1);
  EXPECT_THROW(admob->ShowMRec("mrec", true), std::logic_error);
}

// Adds a native ad view whose parts differ on purpose: most can be registered, one cannot take
// touches and one is inactive. The tests then answer the loaders by hand and look at what was
// registered.
class NativeAds : public Admob {
 protected:
  template <class G>
  G& Part(const char* name, bool touchable = true) {
    // Each part gets its own child object, so switching one off leaves the others alone.
    // viewObject must be set before the first call, since it is the parent.
    auto& g = engine::CreateObject(name, viewObject).AddComponent<G>();
    g.touchable = touchable;
    return g;
  }
  void BuildView() {
    viewObject = &engine::CreateObject("NativeAd");
    view = &viewObject->AddComponent<ScenarioExample::MySimpleNativeAdView>();
    view->icon = Part<engine::UiImage>("Icon");
    view->headline = Part<engine::Text>("Headline");
    view->adChoises = Part<engine::UiImage>("AdChoices");
    auto& cta = Part<engine::UiImage>("CallToAction");
    // The button goes on the object that already holds the touchable image, so both share one
    // owner.
    view->callToAction = cta.Owner().AddComponent<engine::Button>();
    view->callToActionText = Part<engine::Text>("CallToActionText", false);
    view->advertiser = Part<engine::Text>("Advertiser");
    view->bodyText = Part<engine::Text>("Body", false);  // cannot take touches
    view->store = Part<engine::Text>("Store");
    view->store->Owner().SetActive(false);
    // The view checks its parts in its first frame, which needs an active object. The object is
    // switched off only afterwards, so a later active state shows that a render took place.
    Frames(1);
    viewObject->SetActive(false);
  }
  engine::SceneObject* viewObject = nullptr;
  NativeAdView* view = nullptr;
};

TEST_F(NativeAds, AnAdRendersIntoTheAssignedActivePartsOnly) {
  // The capture starts before BuildView because the message about the body text is written during
  // the frame that BuildView steps.
  engine::log::Capture log;
  BuildView();
  EXPECT_TRUE(log.Contains("NativeAdView: Missing touchable Graphic on bodyText"));
  EXPECT_FALSE(view->bodyText->Owner().ActiveSelf()) << "switched off at the first frame";
  std::vector<std::string> order;
  AdsManager::AddNativeAdLoadSuccessListener([&](const AdReportInfo&) { order.push_back("loaded"); });
  AdsManager::ShowNativeAd(view, kNative, [&] { order.push_back("onLoaded"); }, [&] { order.push_back("failed"); });
  ASSERT_EQ(mobile.loaders.size(), 1u);
  EXPECT_EQ(mobile.loaders[0]->loads, 1);
  auto ad = std::make_shared<fake_ads::NativeAd>();
  mobile.loaders[0]->onLoaded(kNative, ad);
  // Both entries are there without a frame: the manager's event and then the request's own action
  // run inside the SDK's report. Only the rendering is put off.
  EXPECT_EQ(order, (std::vector<std::string>{"loaded", "onLoaded"}));
  EXPECT_TRUE(ad->registered.empty()) << "the render waits for the next drain";
  Frames(1);
  // The body was switched off by the first-frame check and the store by BuildView, so neither is
  // registered. The label of the button is not registered either.
  EXPECT_EQ(ad->registered, (std::vector<std::string>{"icon", "headline", "adChoises", "callToAction", "advertiser"}));
  EXPECT_EQ(view->headline->GetText(), "Stylist Pass");
  EXPECT_TRUE(viewObject->ActiveSelf());
  EXPECT_EQ(admob->PendingNativeLoads(), 0u);
}

TEST_F(NativeAds, ARefusedPartIsReportedAndTheViewStaysOff) {
  BuildView();
  std::vector<AdErrorInfo> refused;
  admob->NativeCallbacks._onAdFailedToDisplayEvent.Add(
      [&](const std::string&, const AdErrorInfo& e) { refused.push_back(e); });
  AdsManager::ShowNativeAd(view, kNative);
  auto ad = std::make_shared<fake_ads::NativeAd>();
  // One refused part is enough to keep the whole view off, and the part's name goes into the error
  // message.
  ad->refuse = "headline";
  mobile.loaders[0]->onLoaded(kNative, ad);
  Frames(1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Message, "Can't register headline view");
  EXPECT_FALSE(viewObject->ActiveSelf());
}

TEST_F(NativeAds, AFailedOrOrphanedLoadStillReportsAndRunsItsAction) {
  BuildView();
  int failed = 0, loaded = 0;
  // Each request gets its own loader even for the same view and unit, so the two can end
  // differently: the first fails, the second loads after its view is gone.
  AdsManager::ShowNativeAd(view, kNative, [&] { ++loaded; }, [&] { ++failed; });
  AdsManager::ShowNativeAd(view, kNative, [&] { ++loaded; }, [&] { ++failed; });
  platform::ads::AdError error{3, "no fill"};
  mobile.loaders[0]->onFailed(error);
  EXPECT_EQ(failed, 1);
  engine::Destroy(viewObject);
  Frames(1);
  engine::log::Capture log;
  mobile.loaders[1]->onLoaded(kNative, std::make_shared<fake_ads::NativeAd>());
  // The success action runs although there is no view left to fill; only the rendering is given
  // up. The pending entry is released within the next two frames.
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(log.Contains("AdmobMediation:HandleAdLoadedEvent: ad view destroyed"));
  Frames(2);
  EXPECT_EQ(admob->PendingNativeLoads(), 0u);
}

TEST_F(NativeAds, OtherProvidersFailNativeRequestsAtOnce) {
  BuildView();
  Unit(&AdsManager::AddNewNativeAdUnitInfo, "max-native", max);
  Unit(&AdsManager::AddNewNativeAdUnitInfo, "stub-native", stub);
  engine::log::Capture log;
  int failed = 0;
  AdsManager::ShowNativeAd(view, "max-native", {}, [&] { ++failed; });
  AdsManager::ShowNativeAd(view, "stub-native", {}, [&] { ++failed; });
  // Both failure actions have run by the time the calls return, so a caller waits for no frame or
  // SDK answer.
  EXPECT_EQ(failed, 2);
  EXPECT_TRUE(log.Contains("MaxMediation:LoadNativeAd: do nothing"));
  EXPECT_TRUE(log.Contains("LevelPlayMediation:LoadNativeAd: do nothing"));
}
