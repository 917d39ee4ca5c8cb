// The providers' start-up gate: shows wait for the start-up, hides pass, failed starts refuse.
#include "ads_fixture.h"
#include "foundation/singletons/base_exception.h"

using namespace ads_test;

// Drives the max provider before, during and after its start. The requests are made either through
// the manager or on the provider itself, where Catch turns a refusal into a message that can be
// compared.
class Gate : public AdsTest {
 protected:
  // Runs `request` on the manager and keeps the message of the error that ends it.
  static engine::Routine Catch(engine::Routine request, std::string* error) {
    try {
      // The request is a by-value parameter, so the coroutine keeps it alive while it is
      // suspended. Only a BaseException is caught; any other error goes on to the engine. The
      // string behind the pointer must outlive the routine.
      co_await request;
    } catch (const Kestal::Exception::BaseException& e) {
      *error = e.what();
    }
  }
};

TEST_F(Gate, ABannerHidePassesAtOnceAndAShowWaitsForTheStartUp) {
  Build();
  Frames(2);
  ASSERT_EQ(max->GetManagerStatus(), Kestal::Core::ManagerStatus::Starting);
  // The provider is still starting, yet the hide has reached the SDK when the call returns. The
  // show after it is held back for as long as no start is reported.
  AdsManager::ShowBanner(kBanner, false);
  EXPECT_EQ(mediation.hiddenViews.size(), 1u) << "a hide is never delayed";
  AdsManager::ShowBanner(kBanner, true);
  Seconds(3);
  EXPECT_TRUE(mediation.shownViews.empty()) << "a show waits while the provider starts";
  mediation.Start(true);
  // A waiting show looks at the status in steps and is not woken by the start. A little over one
  // second is enough to cover the next step.
  Seconds(1.1);
  EXPECT_EQ(mediation.shownViews.size(), 1u) << "the next poll step lets it through";
}

TEST_F(Gate, AFailedStartRefusesEachRequestWithItsReportAndError) {
  Build();
  Frames(2);
  // A failed start is still a finished one, so the requests below have nothing to wait for and are
  // refused.
  mediation.Start(false);
  const struct {
    // Each case holds a function and not a routine, so a request is created only when its turn
    // comes, after the earlier reports have been cleared. A null bundle means that no report is
    // expected.
    std::function<engine::Routine()> request;
    AdEventCallbacks* bundle;
    const char* error;
  } cases[] = {
      {[&] { return max->LoadRewardedAd(kRewarded); }, &max->RewardedAdCallbacks,
       "AdsMediation:LoadRewardedAd: Mediation cant start. Action canceled"},
      {[&] { return max->LoadInterAd(kInter); }, &max->InterCallbacks,
       "AdsMediation:LoadInterAd: Mediation cant start. Action canceled"},
      {[&] { return max->ShowBanner(kBanner, true); }, &max->BannerCallbacks,
       "AdsMediation:ShowBanner: Mediation cant start. Action canceled"},
      {[&] { return max->ShowMRec("mrec", true); }, &max->MRecCallbacks,
       "AdsMediation:ShowMRec: Mediation cant start. Action canceled"},
      {[&] { return max->LoadAppOpenAd(kAppOpen); }, nullptr,
       "AdsMediation:LoadAppOpenAd: Mediation cant start. Action canceled"},
  };
  std::vector<std::pair<AdEventCallbacks*, AdErrorInfo>> reported;
  // The bundle pointer is captured by copy because the loop variable changes and then ends, while
  // the handlers live on. Listening on all five bundles also shows a report that comes through the
  // wrong format.
  for (AdEventCallbacks* b : {&max->AppOpenCallbacks, &max->BannerCallbacks, &max->InterCallbacks, &max->MRecCallbacks,
                              &max->RewardedAdCallbacks})
    b->_onAdLoadFailedEvent.Add([&reported, b](const std::string&, const AdErrorInfo& e) { reported.emplace_back(b, e); });
  for (const auto& c : cases) {
    reported.clear();
    std::string error;
    // The routine runs up to its first wait inside this call. A refusal has no wait, so the
    // message is filled in without stepping a frame.
    manager->StartRoutine(Catch(c.request(), &error));
    EXPECT_EQ(error, c.error) << "refused at once: the start-up has finished";
    if (c.bundle) {
      ASSERT_EQ(reported.size(), 1u) << c.error;
      EXPECT_EQ(reported[0].first, c.bundle) << "reported through the request's own format";
      EXPECT_EQ(reported[0].second.Code, 0);
      EXPECT_EQ(reported[0].second.Message, "Ad mediation cant start");
      EXPECT_EQ(reported[0].second.AdLoadFailureInfo, "Ad mediation cant start");
    } else {
      EXPECT_TRUE(reported.empty()) << "an app-open refusal reports nothing";
    }
  }
  EXPECT_TRUE(mediation.loads.empty()) << "no refused request reaches the SDK";
  EXPECT_TRUE(mediation.shownViews.empty());
}

// Through the manager a refusal is an expected outcome of a failed start: its message is logged
// as an error and the request ends, and nothing counts as a fault (the fixture fails a test on
// any uncaught error).
TEST_F(Gate, TheManagersRequestsOnAFailedProviderEndWithTheRefusalLogged) {
  Build();
  Frames(2);
  mediation.Start(false);
  // Nothing catches the refusal here, unlike in the test above. It has to be the manager that ends
  // the request and logs the message.
  engine::log::Capture log;
  AdsManager::ShowBanner(kBanner, true);
  AdsManager::LoadRewardedAd(kRewarded);
  Seconds(1.5);
  EXPECT_TRUE(log.Contains("AdsMediation:ShowBanner: Mediation cant start. Action canceled"));
  EXPECT_TRUE(log.Contains("AdsMediation:LoadRewardedAd: Mediation cant start. Action canceled"));
  EXPECT_TRUE(mediation.loads.empty());
  EXPECT_TRUE(mediation.shownViews.empty());
}
