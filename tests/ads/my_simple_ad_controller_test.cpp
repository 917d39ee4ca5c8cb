// The ad facade: default units, pacing after closes and rewards, ads off, banner, resume.
#include "ads/my_simple_ad_controller.h"
#include "ads_fixture.h"
#include "character/game_manager.h"

using namespace ads_test;

class Facade : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // The facade is a component like any other, so it exists before Build and gets its frames from
    // the engine.
    facade = &engine::CreateObject("MySimpleAdController").AddComponent<MySimpleAdController>();
    Build();
    // The first pair fixes the element type and the other braces convert to it, so the four adding
    // functions must share one signature.
    for (auto [add, id] : {std::pair{&AdsManager::AddNewInterAdUnitInfo, "house-inter"},
                           {&AdsManager::AddNewRewardedAdUnitInfo, "house-rewarded"},
                           {&AdsManager::AddNewAppOpenAdUnitInfo, "house-appopen"},
                           {&AdsManager::AddNewBannerAdUnitInfo, "house-banner"}})
      Unit(add, id, max);
    Frames(2);
    mediation.Start(true);
    Frames(1);
  }
  // Unlock times are compared on this clock, the engine's fixed time in seconds.
  float Now() const { return static_cast<float>(engine::Time().FixedTime()); }
  // Readiness is kept per format and unit. The banner is left out because it is a view, not an ad
  // that is loaded and then shown.
  void ReadyAll() {
    for (auto f : {Format::Interstitial, Format::Rewarded, Format::AppOpen}) mediation.ready.insert({f, Unit(f)});
  }
  // Any format other than the first two gets the app-open unit. This overload would hide the base
  // class's Unit, which SetUp calls, without the using declaration that follows.
  static std::string Unit(Format f) {
    return f == Format::Interstitial ? "house-inter" : f == Format::Rewarded ? "house-rewarded" : "house-appopen";
  }
  using AdsTest::Unit;
  void AdsOff() {
    auto& gm = engine::CreateObject("GameManager").AddComponent<GameManager>();
    gm.SetEnabled(false);  // its loading screen is not part of these tests
    gm.offAds = true;
  }
  MySimpleAdController* facade = nullptr;
};

// The body triggers nothing itself: it checks what SetUp's frames and the mediation's start have
// already caused. Vectors are compared, so the load order counts too.
TEST_F(Facade, ThePrimaryProviderLoadsTheDefaultUnitsAndConsentSetsThePacing) {
  EXPECT_EQ(mediation.createdViews, (std::vector{std::pair{Format::Banner, std::string("house-banner")}}));
  EXPECT_EQ(mediation.loads,
            (std::vector<std::pair<Format, std::string>>{
                {Format::Rewarded, "house-rewarded"}, {Format::AppOpen, "house-appopen"}, {Format::Interstitial, "house-inter"}}));
  // Right after the start the clock is far below 999, so the interstitial begins locked while the
  // other two formats, at 0, do not.
  EXPECT_EQ(AdsManager::GetTimeToUnlockInterAd(), 999);
  EXPECT_EQ(AdsManager::GetTimeToUnlockAppOpenAd(), 0);
  EXPECT_EQ(AdsManager::GetTimeToUnlockRewardedAd(), 0);
}

TEST_F(Facade, ClosesAndRewardsMoveTheUnlockTimes) {
  // Can't be mistaken for a real distance, since those in the table are positive.
  const float keep = -1;  // "the interstitial unlock stays where it was"
  // The first two rows show that an app-open close does not bring the interstitial nearer: 20 s
  // ahead becomes 45, but 60 stays 60. An interstitial's own close does set the time outright,
  // from 500 s back to 45.
  const struct {
    const char* what;
    float interAhead;  // the interstitial unlock's distance ahead when the ad ends
    std::function<void(FakeMediationSdk&)> end;
    float interAfter, appOpenAfter;  // distances from then; keep: unchanged
  } cases[] = {
      {"app-open closed 20 s before the unlock", 20, [](FakeMediationSdk& m) { m.Hidden(Format::AppOpen, "house-appopen"); }, 45, 10},
      {"app-open closed 60 s before the unlock", 60, [](FakeMediationSdk& m) { m.Hidden(Format::AppOpen, "house-appopen"); }, keep, 10},
      {"interstitial closed", 500, [](FakeMediationSdk& m) { m.Hidden(Format::Interstitial, "house-inter"); }, 45, 10},
      {"reward earned", 5, [](FakeMediationSdk& m) { m.Rewarded("house-rewarded"); }, 90, 10},
  };
  for (const auto& c : cases) {
    const float then = Now();
    AdsManager::SetTimeToUnlockInterAd(then + c.interAhead);
    // Far from the 10 s expected later, so a pass can't come from a value left by the previous
    // row.
    AdsManager::SetTimeToUnlockAppOpenAd(then + 1000);
    c.end(mediation);
    // The event takes effect in the next frame, so new unlock times count from that frame and not
    // from the moment it was raised.
    Frames(1);
    const float drained = Now();
    // An untouched unlock is measured from before the event, a moved one from after it. With then
    // at 10, the 60 s row still expects 70, while the 20 s row expects 45 past drained.
    EXPECT_NEAR(AdsManager::GetTimeToUnlockInterAd(), c.interAfter == keep ? then + c.interAhead : drained + c.interAfter,
                0.05f)
        << c.what;
    EXPECT_NEAR(AdsManager::GetTimeToUnlockAppOpenAd(), drained + c.appOpenAfter, 0.05f) << c.what;
  }
}

TEST_F(Facade, WithAdsOffRequestsRunTheirActionsWithoutAnAd) {
  AdsOff();
  // Ads are ready and the interstitial is unlocked, so the ads-off flag is what keeps them from
  // showing.
  ReadyAll();
  AdsManager::SetTimeToUnlockInterAd(-1);
  std::vector<std::string> order;
  MySimpleAdController::MyShowRewardedAd("claim_gold", [&] { order.push_back("success"); }, [&] { order.push_back("pre"); },
                                         [&] { order.push_back("fail"); });
  EXPECT_TRUE(order.empty()) << "paid in the next frame";
  // Runs its action inside the call, so it overtakes the rewarded request made before it.
  MySimpleAdController::MyShowInterAd("inter_break_ads", [&] { order.push_back("inter pre"); });
  EXPECT_EQ(order, (std::vector<std::string>{"inter pre"}));
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"inter pre", "pre", "success"}));
  MySimpleAdController::MyShowAppOpenAd();
  MySimpleAdController::MyShowBanner();
  // Gives a show that was put off to the next frame the chance to appear before the checks.
  Frames(1);
  EXPECT_TRUE(mediation.shows.empty());
  EXPECT_TRUE(mediation.shownViews.empty());
  EXPECT_FALSE(facade->isBannerShowing);
}

TEST_F(Facade, ARewardedRequestWithoutAnAdFailsAtOnceAndNeverPays) {
  bool paid = false, failed = false;
  // Nothing is ready yet, so the fail action runs before the call returns. The frames that follow
  // would expose a late payment.
  MySimpleAdController::MyShowRewardedAd("claim_item", [&] { paid = true; }, {}, [&] { failed = true; });
  EXPECT_TRUE(failed);
  Frames(2);
  EXPECT_FALSE(paid);
  ReadyAll();
  failed = false;
  MySimpleAdController::MyShowRewardedAd("claim_item", [&] { paid = true; }, {}, [&] { failed = true; });
  Frames(1);
  // The request has had its frame, and the reward now needs another one to reach the success
  // action.
  mediation.Rewarded("house-rewarded");
  Frames(1);
  EXPECT_TRUE(paid);
  EXPECT_FALSE(failed);
  EXPECT_EQ(facade->lastRewardPlacement, "claim_item");
}

TEST_F(Facade, TheBannerIsShownOnceHoweverOftenItIsAskedFor) {
  MySimpleAdController::MyShowBanner();
  MySimpleAdController::MyShowBanner();
  // No frame runs between the calls, so the second one is dropped by the facade at once, not
  // merged later.
  EXPECT_EQ(mediation.shownViews.size(), 1u);
  MySimpleAdController::MyHideBanner();
  MySimpleAdController::MyHideBanner();
  EXPECT_EQ(mediation.hiddenViews.size(), 1u);
}

TEST_F(Facade, AResumeShowsAnAppOpenAdButNotRightAfterStartOrAfterAnotherAd) {
  ReadyAll();
  // Interstitials land in the same list, so shows are counted by format.
  auto appOpenShows = [&] {
    std::size_t n = 0;
    for (const auto& s : mediation.shows) n += s.first == Format::AppOpen;
    return n;
  };
  facade->OnPause(false);  // the first report after start, as a phone sends it
  Seconds(1);
  EXPECT_EQ(appOpenShows(), 0u) << "the first report shows nothing, even a resume";
  E().SetPaused(true);
  E().SetPaused(false);
  // Together with the next wait this straddles the half-second delay: nothing at 0.4 s, one ad at
  // 0.6 s.
  Seconds(0.4);
  EXPECT_EQ(appOpenShows(), 0u) << "half a second after the resume";
  Seconds(0.2);
  EXPECT_EQ(appOpenShows(), 1u);
  AdsManager::SetTimeToUnlockInterAd(-1);
  MySimpleAdController::MyShowInterAd("inter_break_ads");  // its close brings a resume
  Frames(1);
  E().SetPaused(true);
  E().SetPaused(false);
  Seconds(1);
  EXPECT_EQ(appOpenShows(), 1u) << "the ad's own resume skips one app-open ad";
  EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
  // The skip is used up and the unlock lies in the past, so nothing holds back the ad for the next
  // resume.
  AdsManager::SetTimeToUnlockAppOpenAd(-1);
  E().SetPaused(true);
  E().SetPaused(false);
  Seconds(1);
  EXPECT_EQ(appOpenShows(), 2u);
}

TEST_F(Facade, RemoteConfigurationRegistersAndLoadsTheSecondaryUnits) {
  mobile.Start();
  MySimpleAdController::OnRemoteConfigUpdated();
  EXPECT_EQ(facade->additionalInterAdUnitId, "house-inter-secondary");
  EXPECT_EQ(AdsManager::Instance().rewardedAdUnitList.at("house-rewarded-secondary")->adsMediation.TryGet(), admob);
  Frames(1);
  // A set ignores order and repeats, but an extra unit or format would still fail the comparison.
  std::set<std::pair<platform::ads::FullScreenFormat, std::string>> loaded;
  for (const auto& l : mobile.loads) loaded.insert({l.format, l.unit});
  EXPECT_EQ(loaded, (std::set<std::pair<platform::ads::FullScreenFormat, std::string>>{
                        {platform::ads::FullScreenFormat::Interstitial, "house-inter-secondary"},
                        {platform::ads::FullScreenFormat::Rewarded, "house-rewarded-secondary"}}));
}
