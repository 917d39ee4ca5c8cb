/*
 * Takes the mediation SDK through start, load, show and close, with time moved on by Frames and
 * Seconds and the ad screens replaced by a fake that the test opens, clicks and closes itself. The
 * fixture's callbacks turn reports into strings in one list, so a single comparison checks both
 * which reports came and their order. Where a test listens, it writes the services' settings
 * first, then subscribes, then starts. Reports arrive in a running frame and not inside the call
 * that caused them, so tests run a frame before they read the list.
 */
#include <gtest/gtest.h>

#include "platform/ads/mediation_sdk.h"
#include "services_fixture.h"

namespace {

using platform::ads::MediationAdInfo;
using platform::ads::MediationCallbacks;
using platform::ads::MediationConfiguration;
using platform::ads::MediationErrorInfo;
using platform::ads::MediationFormat;
using platform::ads::MediationSdk;
using platform::ads::MediationReward;

// Every report of the SDK, in order, as "event unit" lines.
class MediationTest : public ServicesTest {
 protected:
  MediationSdk& sdk = platform::ads::Mediation();
  std::vector<std::string> events;
  std::vector<MediationAdInfo> paid;
  // Codes of failed loads and failed shows alike, in the order reported.
  std::vector<int> errors;

  // Subscriptions are per format: reports for a format that was not passed here leave no trace in
  // the lists.
  void Listen(MediationFormat format) {
    MediationCallbacks c;
    c.onLoaded = [this](const std::string& u, const MediationAdInfo&) { events.push_back("loaded " + u); };
    c.onLoadFailed = [this](const std::string& u, const MediationErrorInfo& e) {
      events.push_back("load failed " + u);
      errors.push_back(e.code);
    };
    c.onDisplayFailed = [this](const std::string& u, const MediationErrorInfo& e, const MediationAdInfo&) {
      events.push_back("display failed " + u);
      errors.push_back(e.code);
    };
    c.onDisplayed = [this](const std::string& u, const MediationAdInfo&) { events.push_back("displayed " + u); };
    c.onClicked = [this](const std::string& u, const MediationAdInfo&) { events.push_back("clicked " + u); };
    c.onRevenuePaid = [this](const std::string& u, const MediationAdInfo& i) {
      events.push_back("paid " + u);
      paid.push_back(i);
    };
    c.onHidden = [this](const std::string& u, const MediationAdInfo&) { events.push_back("hidden " + u); };
    c.onRewardReceived = [this](const std::string& u, const MediationReward&, const MediationAdInfo&) { events.push_back("reward " + u); };
    sdk.Subscribe(format, std::move(c));
  }

  // Initialises the SDK and waits for its report.
  MediationConfiguration Start() {
    // The handler writes to these locals by reference, so the report has to arrive within the
    // single frame run below.
    MediationConfiguration reported;
    bool done = false;
    sdk.OnInitialized([&](const MediationConfiguration& c) {
      reported = c;
      done = true;
    });
    sdk.Initialize();
    EXPECT_FALSE(done) << "reported in the calling frame";
    Frames(1);
    EXPECT_TRUE(done);
    return reported;
  }
};

TEST_F(MediationTest, LoadsCompleteAfterTheDelayOrFailWithNoFill) {
  WriteServices(R"({"load_seconds": 1.0, "no_fill": ["interstitial"]})");
  Listen(MediationFormat::Rewarded);
  Listen(MediationFormat::Interstitial);
  const MediationConfiguration config = Start();
  EXPECT_TRUE(config.isSuccessfullyInitialized);
  EXPECT_EQ(config.countryCode.size(), 2u);
  EXPECT_TRUE(sdk.IsInitialized());

  sdk.Load(MediationFormat::Rewarded, "rw");
  sdk.Load(MediationFormat::Interstitial, "in");
  sdk.Load(MediationFormat::Rewarded, "rw");  // under way: no second outcome
  // 0.9 s is short of the 1.0 s load time; the 0.2 s added below brings it to 1.1 s, past it.
  Seconds(0.9);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sdk.IsReady(MediationFormat::Rewarded, "rw"));
  Seconds(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded rw", "load failed in"}));
  EXPECT_EQ(errors, std::vector<int>{MediationSdk::kNoFill});
  EXPECT_TRUE(sdk.IsReady(MediationFormat::Rewarded, "rw"));
  EXPECT_FALSE(sdk.IsReady(MediationFormat::Interstitial, "in"));
  EXPECT_FALSE(sdk.IsReady(MediationFormat::Interstitial, "rw")) << "readiness is per format and unit";

  // A load of a unit that holds a ready ad reports it loaded again, at once.
  events.clear();
  sdk.Load(MediationFormat::Rewarded, "rw");
  // One frame is far less than the load time of 1.0 s, so the report can't come from a fresh load.
  Frames(1);
  EXPECT_EQ(events, std::vector<std::string>{"loaded rw"});
}

TEST_F(MediationTest, FailedStartRefusesLoadsAndShows) {
  WriteServices(R"({"failed_start": ["mediation"]})");
  Listen(MediationFormat::Rewarded);
  sdk.Load(MediationFormat::Rewarded, "early");  // before Initialize
  EXPECT_FALSE(Start().isSuccessfullyInitialized);
  EXPECT_FALSE(sdk.IsInitialized());
  sdk.Load(MediationFormat::Rewarded, "rw");
  sdk.Show(MediationFormat::Rewarded, "rw", "shop");
  Seconds(3);
  EXPECT_EQ(events, (std::vector<std::string>{"load failed early", "load failed rw", "load failed rw"}));
  // The parentheses make three copies of the code; braces would make a list of two numbers, 3 and
  // the code.
  EXPECT_EQ(errors, std::vector<int>(3, MediationSdk::kNotInitialized));
}

// A rewarded ad pauses the game while up, pays once when watched to its end and nothing when
// closed early; either way it is shown once and is then no longer ready.
TEST_F(MediationTest, RewardedPaysOnlyWhenWatchedToTheEnd) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    // Each pass needs services that have not started, or the second would go on with the SDK and
    // the ad of the first.
    platform::local::ResetServices();
    WriteServices(R"({"load_seconds": 0.5})");
    FakeScreens screens;
    Install(screens);
    Listen(MediationFormat::Rewarded);
    Start();
    sdk.Load(MediationFormat::Rewarded, "rw");
    Seconds(0.6);
    // Drops the report of the load, so that the list below holds the reports of the show alone.
    events.clear();
    paid.clear();

    sdk.Show(MediationFormat::Rewarded, "rw", "more_time");
    ASSERT_EQ(screens.fullScreens.size(), 1u);
    EXPECT_EQ(screens.fullScreens[0].format, platform::local::HouseAdFormat::Rewarded);
    // The game is paused and the ad used up by Show itself, before the screen has reported that it
    // opened.
    EXPECT_TRUE(E().Paused());
    EXPECT_FALSE(sdk.IsReady(MediationFormat::Rewarded, "rw"));
    // The handlers are called one by one, where other tests use Watch, so that frames can run
    // between the opening and the close.
    screens.fullScreens[0].handlers.onOpened();
    screens.fullScreens[0].handlers.onClicked();
    Frames(5);  // paused: the reports wait for the game to run again
    EXPECT_TRUE(events.empty());
    screens.fullScreens[0].handlers.onClosed(watched);
    screens.fullScreens[0].handlers.onClosed(watched);  // a second close changes nothing
    // The close resumes the game within the call; the reports held back during the pause then come
    // out in the next frame.
    EXPECT_FALSE(E().Paused());
    Frames(1);
    // Opening gives both displayed and paid, so a show pays even when closed early. Only the
    // reward depends on watching, and it comes before hidden.
    std::vector<std::string> expected = {"displayed rw", "paid rw", "clicked rw"};
    if (watched) expected.push_back("reward rw");
    expected.push_back("hidden rw");
    EXPECT_EQ(events, expected);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].placement, "more_time");
    EXPECT_EQ(paid[0].format, "REWARDED");
    EXPECT_GT(paid[0].revenue, 0.001);
    EXPECT_LT(paid[0].revenue, 0.1);
    EXPECT_FALSE(sdk.IsReady(MediationFormat::Rewarded, "rw"));

    events.clear();
    errors.clear();
    sdk.Show(MediationFormat::Rewarded, "rw", "more_time");  // shown once only
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"display failed rw"});
    EXPECT_EQ(errors, std::vector<int>{MediationSdk::kNotReady});
    // Still the one screen from the first show: the refused show opened none.
    EXPECT_EQ(screens.fullScreens.size(), 1u);
  }
}

TEST_F(MediationTest, OneFullScreenAdAtATimeAndNoScreensCloseAtOnce) {
  WriteServices(R"({"load_seconds": 0.1})");
  FakeScreens screens;
  Install(screens);
  Listen(MediationFormat::Interstitial);
  Listen(MediationFormat::AppOpen);
  Start();
  sdk.Load(MediationFormat::Interstitial, "in");
  sdk.Load(MediationFormat::AppOpen, "ao");
  Seconds(0.2);
  events.clear();
  // This ad stays up until Watch below, so the app open ad is asked for while the screen is taken.
  sdk.Show(MediationFormat::Interstitial, "in", "break");
  sdk.Show(MediationFormat::AppOpen, "ao", "");
  EXPECT_EQ(screens.fullScreens.size(), 1u);
  EXPECT_TRUE(sdk.IsReady(MediationFormat::AppOpen, "ao")) << "a refused show keeps the ad";
  screens.Watch(true);
  Frames(1);
  // The refusal comes first, because the interstitial opens only inside Watch, after the second
  // Show was turned down.
  EXPECT_EQ(events, (std::vector<std::string>{"display failed ao", "displayed in", "paid in", "hidden in"}));
  EXPECT_EQ(errors, std::vector<int>{MediationSdk::kAlreadyShowing});

  // Without screens the ad opens and closes at once, unwatched, and the game runs on.
  platform::local::InstallScreens(nullptr);
  events.clear();
  // No new load is needed: the ad kept after its refusal is the one shown here.
  sdk.Show(MediationFormat::AppOpen, "ao", "");
  EXPECT_FALSE(E().Paused());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"displayed ao", "paid ao", "hidden ao"}));
}

TEST_F(MediationTest, ViewsLoadByThemselvesAndPayOnEachShow) {
  WriteServices(R"({"load_seconds": 0.5, "no_fill": ["mrec"]})");
  FakeScreens screens;
  Install(screens);
  Listen(MediationFormat::Banner);
  Listen(MediationFormat::MRec);
  Start();
  sdk.CreateBanner("bn", platform::ads::BannerPosition::BottomCenter);
  // Ignored for a unit that exists: the view below still stands at the bottom, and one load is
  // reported.
  sdk.CreateBanner("bn", platform::ads::BannerPosition::TopCenter);  // once per unit
  sdk.CreateMRec("mr", platform::ads::BannerPosition::Centered);
  sdk.ShowView(MediationFormat::Banner, "bn");  // before its load: goes up when loaded
  Seconds(0.6);
  // The banner pays as soon as it is loaded, since ShowView had already asked for it. The MRec was
  // created but not shown, and its load ran and failed all the same.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded bn", "paid bn", "load failed mr"}));
  ASSERT_EQ(screens.views.size(), 1u);
  EXPECT_EQ(screens.views[0].place, platform::local::ViewPlace::Bottom);
  EXPECT_EQ(screens.views[0].format, platform::local::HouseAdFormat::Banner);

  events.clear();
  screens.views[0].onClicked();
  // Hiding keeps the loaded ad. The next show pays again with no new load, and the one after it
  // finds the view up and does nothing.
  sdk.HideView(MediationFormat::Banner, "bn");
  sdk.ShowView(MediationFormat::Banner, "bn");
  sdk.ShowView(MediationFormat::Banner, "bn");  // already up
  Frames(1);
  EXPECT_EQ(screens.hidden, std::vector<std::string>{"bn"});
  // The fake adds an entry each time a view goes up: once after the load and once after the hide.
  EXPECT_EQ(screens.views.size(), 2u);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked bn", "paid bn"}));
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_EQ(paid[1].format, "BANNER");
  EXPECT_LT(paid[1].revenue, 0.01);
}

TEST_F(MediationTest, DebuggerListsEveryUnitSeenWithItsState) {
  WriteServices(R"({"load_seconds": 1, "no_fill": ["app_open"]})");
  FakeScreens screens;
  Install(screens);
  Start();
  sdk.Load(MediationFormat::Rewarded, "rw");
  sdk.Load(MediationFormat::AppOpen, "ao");
  Seconds(1.1);
  // No time passes after these two requests, so they are still loading when the debugger opens,
  // while the first two have settled.
  sdk.Load(MediationFormat::Interstitial, "in");
  sdk.CreateBanner("bn", platform::ads::BannerPosition::TopCenter);
  sdk.ShowMediationDebugger();
  ASSERT_EQ(screens.debugger.size(), 4u);
  // Units are listed in the order they were first seen, whatever their format.
  EXPECT_EQ(screens.debugger[0].unit, "rw");
  EXPECT_EQ(screens.debugger[0].format, "REWARDED");
  // rfind with position 0 tests for a prefix. The text goes on with the price, which starts with
  // 0.0 and so is below 0.1.
  EXPECT_EQ(screens.debugger[0].state.rfind("ready 0.0", 0), 0u) << screens.debugger[0].state;
  EXPECT_NE(screens.debugger[0].state.find(" USD"), std::string::npos);
  EXPECT_EQ(screens.debugger[1].state, "failed 204");
  EXPECT_EQ(screens.debugger[2].state, "loading");
  // A banner loads from its creation on, but counts as hidden until ShowView is called.
  EXPECT_EQ(screens.debugger[3].state, "loading, hidden");
}

}  // namespace
