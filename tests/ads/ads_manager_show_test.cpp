// The ads manager's readiness, pacing flag, shows and reward payout.
#include <thread>

#include "ads_fixture.h"

using namespace ads_test;

// The SDK holds a ready ad for three formats from the start. Whether a show is allowed then
// depends on the manager's unlock times and skip flag, until a test takes an ad away.
class Shows : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    BuildStarted();
    for (const auto& [f, unit] : {std::pair{Format::Interstitial, kInter}, {Format::Rewarded, kRewarded},
                                  {Format::AppOpen, kAppOpen}})
      mediation.ready.insert({f, unit});
  }
  // Unlock times are passed as float. Narrowing the fixed time the same way lets an offset of 0
  // mean exactly the present moment.
  float Now() const { return static_cast<float>(engine::Time().FixedTime()); }
};

TEST_F(Shows, AppOpenIsReadyAtItsUnlockTimeTheOthersOnlyAfterIt) {
  Seconds(1);
  // No frame is stepped after this, so the clock stands still and all cases compare against the
  // same moment.
  const float now = Now();
  const struct {
    bool (*set_and_ask)(float);
    float unlockOffset;
    bool ready;
  } cases[] = {
      {[](float t) { AdsManager::SetTimeToUnlockAppOpenAd(t); return AdsManager::IsAppOpenAdReady(kAppOpen); }, 0, true},
      {[](float t) { AdsManager::SetTimeToUnlockAppOpenAd(t); return AdsManager::IsAppOpenAdReady(kAppOpen); }, 1, false},
      {[](float t) { AdsManager::SetTimeToUnlockInterAd(t); return AdsManager::IsInterAdReady(kInter); }, 0, false},
      {[](float t) { AdsManager::SetTimeToUnlockInterAd(t); return AdsManager::IsInterAdReady(kInter); }, -0.02f, true},
      {[](float t) { AdsManager::SetTimeToUnlockRewardedAd(t); return AdsManager::IsRewardedAdReady(kRewarded); }, 0, false},
      {[](float t) { AdsManager::SetTimeToUnlockRewardedAd(t); return AdsManager::IsRewardedAdReady(kRewarded); }, -0.02f, true},
  };
  // With an offset of 0 the two times are equal: app-open accepts that, while interstitial and
  // rewarded refuse it. An unlock time 0.02 s in the past is enough for those two.
  for (const auto& c : cases) EXPECT_EQ(c.set_and_ask(now + c.unlockOffset), c.ready) << "offset " << c.unlockOffset;
  engine::log::Capture log;
  // An empty id is answered with false and a log line, but an id that was never registered throws,
  // so a caller has to register the unit before asking.
  EXPECT_FALSE(AdsManager::IsInterAdReady(""));
  EXPECT_TRUE(log.Contains("AdsManager:IsInterAdReady: ad unit id is null or empty"));
  EXPECT_THROW(AdsManager::IsInterAdReady("unknown"), std::out_of_range);
}

TEST_F(Shows, AShowIsHandedOverInTheNextDrainPreShowFirst) {
  Frames(1);
  std::vector<std::string> order;
  std::vector<std::string> calls;
  AdsManager::AddInterAdCallListener([&](const std::string& placement) { calls.push_back(placement); });
  EXPECT_TRUE(AdsManager::ShowInterAd("inter_break_ads", kInter, [&] {
    order.push_back("pre-show");
    // Checked inside the action, since afterwards the order of the action and the SDK's show could
    // no longer be told apart.
    EXPECT_TRUE(mediation.shows.empty());
  }));
  EXPECT_EQ(calls, (std::vector<std::string>{"inter_break_ads"}));
  EXPECT_TRUE(order.empty() && mediation.shows.empty()) << "nothing runs during the call";
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"pre-show"}));
  EXPECT_EQ(mediation.shows.size(), 1u);
}

TEST_F(Shows, AFullScreenShowSkipsExactlyTheNextAppOpenRequest) {
  Frames(1);
  ASSERT_TRUE(AdsManager::ShowInterAd("p", kInter));
  // The flag is set by the request itself, before the show has reached the SDK, as no frame has
  // passed yet.
  EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
  EXPECT_FALSE(AdsManager::IsAppOpenAdReady(kAppOpen));
  engine::log::Capture log;
  // Asking for readiness leaves the flag alone; only a show request uses it up. This first request
  // is refused and clears the flag, so the same call succeeds below.
  EXPECT_FALSE(AdsManager::ShowAppOpenAd(kAppOpen));
  EXPECT_TRUE(log.Contains("AdsManager:ShowAppOpenAd: \"appopen\"  not ready"));
  EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
  EXPECT_EQ(mediation.LoadsOf(Format::AppOpen, kAppOpen), 0u) << "the SDK still holds one";
  EXPECT_TRUE(AdsManager::ShowAppOpenAd(kAppOpen));
  Frames(1);
  EXPECT_EQ(mediation.shows.back(), (std::pair{Format::AppOpen, kAppOpen}));
}

TEST_F(Shows, ARewardedAdLockedByPacingIsNotAvailableAndNotReloaded) {
  AdsManager::SetTimeToUnlockRewardedAd(Now() + 30);
  std::vector<std::string> calls, unavailable;
  AdsManager::AddRewardedAdCallListener([&](const std::string& p) { calls.push_back(p); });
  AdsManager::AddRewardedAdNotAvailableListener([&](const std::string& id) { unavailable.push_back(id); });
  bool paid = false;
  EXPECT_FALSE(AdsManager::ShowRewardedAd("claim_gold", kRewarded, [&] { paid = true; }));
  // The call listener reports the attempt with its placement even though the show is refused. The
  // listener for an unavailable ad gets the unit id instead.
  EXPECT_EQ(calls, (std::vector<std::string>{"claim_gold"}));
  EXPECT_EQ(unavailable, (std::vector<std::string>{kRewarded}));
  Frames(3);
  EXPECT_TRUE(mediation.loads.empty());
  // The unit is still locked by its unlock time. What changes is that the SDK no longer holds an
  // ad, and that alone makes the refused request start a load.
  mediation.ready.clear();
  EXPECT_FALSE(AdsManager::ShowRewardedAd("claim_gold", kRewarded, [&] { paid = true; }));
  Frames(1);
  EXPECT_EQ(mediation.LoadsOf(Format::Rewarded, kRewarded), 1u) << "without an ad the request loads one";
  EXPECT_FALSE(paid);
}

TEST_F(Shows, ARewardPaysOnceOnTheMainThreadAfterTheEventOnTheReportingThread) {
  Frames(1);
  std::vector<std::string> order;
  std::thread::id eventThread;
  AdsManager::AddRewardedAdReceivedRewardListener([&](const AdReportInfo& r) {
    order.push_back("event " + r.adUnitId);
    eventThread = std::this_thread::get_id();
  });
  ASSERT_TRUE(AdsManager::ShowRewardedAd("claim_gold", kRewarded, [&] {
    // The payout must run on the main thread although the reward is reported on another one, so
    // game code in the action needs no locking of its own.
    EXPECT_TRUE(E().IsMainThread());
    order.push_back("paid");
  }));
  Frames(1);
  std::thread sdk([&] {
    mediation.Rewarded(kRewarded);
    mediation.Rewarded(kRewarded);  // a second report of the same show
  });
  // The listener writes to order from the worker. Joining before the check means that only one
  // thread uses the vector at a time.
  sdk.join();
  EXPECT_EQ(order, (std::vector<std::string>{"event rewarded", "event rewarded"}));
  EXPECT_NE(eventThread, std::this_thread::get_id());
  // Both reports reached the listener, but this frame runs the reward action once. A listener that
  // hands out rewards itself would see the duplicate.
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"event rewarded", "event rewarded", "paid"})) << "one show pays once";
}

TEST_F(Shows, ACloseOrAFailedShowReloadsAndAViewClickSkipsTheNextAppOpenAd) {
  int closes = 0;
  AdsManager::AddInterAdCloseListener([&](const AdReportInfo&) { ++closes; });
  // Hidden takes the unit out of the ready set before it reports, so the reload that follows the
  // close is not stopped by an ad still held.
  std::thread sdk([&] { mediation.Hidden(Format::Interstitial, kInter); });
  sdk.join();
  EXPECT_EQ(closes, 0) << "a close off the main thread is handed to it";
  // The close has to be handed to the main thread first and only then asks for the new load, so
  // both have room to happen here.
  Frames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(mediation.LoadsOf(Format::Interstitial, kInter), 1u);
  // The unit must not be ready any more, or the reload after the failed show would find an ad and
  // never reach the SDK.
  mediation.ready.erase({Format::Rewarded, kRewarded});
  mediation.Report(Format::Rewarded, &platform::ads::MediationCallbacks::onDisplayFailed, kRewarded,
                   platform::ads::MediationErrorInfo{-23, "showing", ""}, platform::ads::MediationAdInfo{});
  mediation.Report(Format::AppOpen, &platform::ads::MediationCallbacks::onDisplayFailed, kAppOpen,
                   platform::ads::MediationErrorInfo{-23, "showing", ""}, platform::ads::MediationAdInfo{});
  Frames(2);
  EXPECT_EQ(mediation.LoadsOf(Format::Rewarded, kRewarded), 1u);
  EXPECT_EQ(mediation.LoadsOf(Format::AppOpen, kAppOpen), 0u) << "app-open show failures start no reload";
  // A click on a view can take the player out of the app just as a full-screen ad does, and it
  // sets the same skip flag.
  mediation.Report(Format::Banner, &platform::ads::MediationCallbacks::onClicked, kBanner,
                   platform::ads::MediationAdInfo{});
  EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
}

TEST_F(Shows, BannerRequestsLogAndAnEmptyIdStartsNothing) {
  engine::log::Capture log;
  AdsManager::ShowBanner("", true);
  EXPECT_TRUE(log.Contains("AdsManager:ShowBanner: True"));
  EXPECT_TRUE(log.Contains("AdsManager:ShowBanner: ad unit id is null or empty"));
  Frames(2);
  EXPECT_TRUE(mediation.shownViews.empty());
  int loaded = 0, displayed = 0;
  AdsManager::AddBannerAdLoadSuccessListener([&](const AdReportInfo&) { ++loaded; });
  // The listener checks the count while it runs, which proves that the load was reported before
  // the display. The totals afterwards could not show the order.
  max->BannerCallbacks._onAdDisplayedEvent.Add([&](const std::string&) { EXPECT_EQ(loaded, 1); ++displayed; });
  mediation.Loaded(Format::Banner, kBanner);
  EXPECT_EQ(displayed, 1) << "a banner load is also its display, in that order";
}
