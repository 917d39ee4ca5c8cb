// The ads manager's loads: one at a time per unit, exponential back-off, re-registration.
#include "ads_fixture.h"

using namespace ads_test;

class Loads : public AdsTest {};

TEST_F(Loads, FailuresBackOffExponentiallyAndASuccessStartsOver) {
  BuildStarted();
  std::vector<double> waits;
  double last = E().GetClock().Time();
  // Must be called with no frames stepped since the last attempt, because the wait is measured
  // from there.
  auto attempt = [&] {  // steps until the SDK is asked again, and records the wait
    const std::size_t before = mediation.loads.size();
    // The cap of 61 * 40 = 2440 frames ends the search when no load comes, so the assertion fails
    // and the test does not hang.
    for (int i = 0; i < 61 * 40 && mediation.loads.size() == before; ++i) Frames(1);
    ASSERT_EQ(mediation.loads.size(), before + 1);
    const double now = E().GetClock().Time();
    // The load is seen on a whole frame, slightly after the exact delay, so the difference is
    // rounded to full seconds.
    waits.push_back(std::round(now - last));
    last = now;
  };
  AdsManager::LoadInterAd(kInter);
  attempt();
  for (int failure = 0; failure < 5; ++failure) {
    mediation.LoadFailed(Format::Interstitial, kInter);
    attempt();
  }
  // The first request goes out at once. The wait then doubles with each failure: 2 s after the
  // first, 4 s after the second, and 32 s after the fifth.
  EXPECT_EQ(waits, (std::vector<double>{0, 2, 4, 8, 16, 32}));
  mediation.Loaded(Format::Interstitial, kInter);
  EXPECT_FALSE(InterUnit(kInter)->isLoading);
  EXPECT_EQ(InterUnit(kInter)->currentNumberOfRetries, 0);
  // Loaded also marked the unit as ready, and a ready unit is not loaded. It has to be cleared for
  // the next request to reach the SDK.
  mediation.ready.clear();
  waits.clear();
  AdsManager::LoadInterAd(kInter);
  attempt();
  mediation.LoadFailed(Format::Interstitial, kInter);
  attempt();
  // The success set the retry count back to 0, so the first failure after it waits 2 s again and
  // not 64.
  EXPECT_EQ(waits, (std::vector<double>{0, 2}));
}

TEST_F(Loads, ASecondRequestInTheSameFrameIsDropped) {
  BuildStarted();
  engine::log::Capture log;
  AdsManager::LoadRewardedAd(kRewarded);
  AdsManager::LoadRewardedAd(kRewarded);
  // The first call marks the unit as loading before it returns, so the second is turned away in
  // the same frame, before the SDK has heard of either.
  EXPECT_EQ(log.Count("AdsManager:Internal_LoadRewardedAd: Ad \"rewarded\" on loading"), 1u);
  Frames(2);
  EXPECT_EQ(mediation.LoadsOf(Format::Rewarded, kRewarded), 1u);
}

TEST_F(Loads, AUnitAlreadyHeldReadyIsNotLoadedAndStaysIdle) {
  BuildStarted();
  mediation.ready.insert({Format::Interstitial, kInter});
  AdsManager::LoadInterAd(kInter);
  Frames(2);
  EXPECT_TRUE(mediation.loads.empty());
  EXPECT_FALSE(InterUnit(kInter)->isLoading) << "so the next request after a show loads again";
}

TEST_F(Loads, TheProviderReportsAUnitThatBecameReadyDuringTheBackOff) {
  BuildStarted();
  int loaded = 0;
  AdsManager::AddInterAdLoadSuccessListener([&](const AdReportInfo&) { ++loaded; });
  AdsManager::LoadInterAd(kInter);
  Frames(1);
  mediation.LoadFailed(Format::Interstitial, kInter);  // a retry waits 2 s
  // The unit is marked ready without any report from the SDK. The success counted below therefore
  // has to come from the provider, which finds the ad when the retry is due.
  mediation.ready.insert({Format::Interstitial, kInter});  // meanwhile the SDK got one
  Seconds(2.5);
  EXPECT_EQ(mediation.LoadsOf(Format::Interstitial, kInter), 1u) << "no second SDK load";
  EXPECT_EQ(loaded, 1) << "the load still ends in one outcome";
  EXPECT_FALSE(InterUnit(kInter)->isLoading);
}

TEST_F(Loads, ReRegisteringAUnitWhileItLoadsGivesAFreshEntryThatTheOutcomeUpdates) {
  BuildStarted();
  AdsManager::LoadInterAd(kInter);
  Frames(1);
  ASSERT_TRUE(InterUnit(kInter)->isLoading);
  AdsManager::AddNewInterAdUnitInfo(kInter, std::make_shared<AdUnitInfo>(max, 5));
  EXPECT_FALSE(InterUnit(kInter)->isLoading);
  // The load was started under the old entry, but its outcome is looked up by unit id. It
  // therefore counts on the new entry, whose retries go from 0 to 1.
  mediation.LoadFailed(Format::Interstitial, kInter);
  EXPECT_EQ(InterUnit(kInter)->currentNumberOfRetries, 1);
  AdsManager::AddNewInterAdUnitInfo("", std::make_shared<AdUnitInfo>(max, 5));
  EXPECT_EQ(manager->interAdUnitList.count(""), 0u) << "an empty id only removes";
}

TEST_F(Loads, AUnitOfTheStubProviderWaitsForEver) {
  BuildStarted();
  engine::log::Capture log;
  AdsManager::LoadInterAd(kStubInter);
  // No outcome ever arrives for this unit, so isLoading stays set and the second request is turned
  // away as a duplicate.
  Seconds(5);
  AdsManager::LoadInterAd(kStubInter);
  EXPECT_TRUE(InterUnit(kStubInter)->isLoading);
  EXPECT_TRUE(log.Contains("AdsManager:Internal_LoadInterAd: Ad \"stub-inter\" on loading"));
  EXPECT_FALSE(AdsManager::IsInterAdReady(kStubInter));
}

TEST_F(Loads, WithoutProvidersNothingIsConnectedOrStarted) {
  // The manager is made by hand because Build would fill its provider list, and this test needs
  // the list empty.
  auto& m = engine::CreateObject("AdsManager").AddComponent<AdsManager>();
  consent->isCompleted = false;
  engine::log::Capture log;
  Frames(2);
  EXPECT_TRUE(log.Contains("AdsManager: adsMediations is empty"));
  EXPECT_FALSE(log.Contains("AdsManager:SetupAppOpenAdsEvents"));
  EXPECT_EQ(m.GetManagerStatus(), Kestal::Core::ManagerStatus::Starting);
}

TEST_F(Loads, ProvidersStayInactiveUntilConsentCompletes) {
  consent->isCompleted = false;
  Build();
  Frames(5);
  EXPECT_FALSE(max->Owner().ActiveSelf());
  EXPECT_EQ(max->GetManagerStatus(), Kestal::Core::ManagerStatus::Idle);
  consent->isCompleted = true;
  // The manager has to notice the consent and switch the provider's object on before the provider
  // can begin, so the change from Idle to Starting takes more than one step.
  Frames(3);
  EXPECT_EQ(max->GetManagerStatus(), Kestal::Core::ManagerStatus::Starting);
}
