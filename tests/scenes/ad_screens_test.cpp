// The house ad screens as a player meets them: a full-screen ad drawn over the paused game (the
// local SDKs' own show path pauses it), counted by the frames it is drawn in, closed by a finger;
// the banner and MRec across the screen's width; the consent form and the mediation debugger.
// Pictures go to the build folder's kit-sheets/.
#include <vector>

#include "engine/ui/ui_probe.h"
#include "platform/local/full_screen_show.h"
#include "platform/local/house_ads.h"
#include "scenes/ads/ad_screens.h"
#include "scenes/ads/full_screen_ad.h"
#include "scenes/screens_fixture.h"

namespace {

using platform::local::HouseAdFormat;
using scenes::ads::AdScreens;

constexpr glm::ivec2 kPhone{540, 960}, kTallPhone{540, 1260}, kTablet{768, 1024};

struct Reports {
  int opened = 0, clicked = 0, closed = 0;
  bool earned = false;
};

// Every test starts with freshly built ad screens. The closing check in SetUp matters because Show
// goes through platform::local and not through screens_: if Screens() returned another object, the
// tests would put ads on one set of screens and inspect another.
class AdScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    screens_ = &scenes::ads::BuildAdScreens();
    Frames(1);
    ASSERT_EQ(platform::local::Screens(), screens_);
  }

  // Puts a full-screen ad up the way both local SDKs do.
  void Show(HouseAdFormat format, Reports& r, int creative = 0) {
    platform::local::FullScreenReports reports;
    // The three callbacks hold r by reference, so the Reports must outlive the ad. Each test keeps
    // it in scope until the ad has been closed.
    reports.opened = [&r] { ++r.opened; };
    reports.clicked = [&r] { ++r.clicked; };
    reports.closed = [&r](bool earned) {
      ++r.closed;
      r.earned = earned;
    };
    // A failed ASSERT here only returns from Show; the test that called it runs on and fails at
    // its next check.
    ASSERT_TRUE(platform::local::ShowFullScreenAd(format, "house-unit", Creative(creative), std::move(reports)));
  }

  static const platform::local::HouseCreative& Creative(int i) {
    // The remainder wraps the index, so a caller may pass any number that is not negative, such as
    // the 540 + 960 = 1500 of the banner test. It needs at least one house ad, since an empty list
    // would mean a division by zero.
    return platform::local::HouseAds()[static_cast<std::size_t>(i) % platform::local::HouseAds().size()].creative;
  }

  AdScreens* screens_ = nullptr;
};

TEST_F(AdScreensTest, RewardedAdCountsOverThePausedGameAndPaysWhenWatched) {
  Reports r;
  Show(HouseAdFormat::Rewarded, r);
  ASSERT_TRUE(E().Paused());
  // Read once the pause is in force, so that the later comparison can ask for exact equality: a
  // stopped clock adds nothing, not even a rounding error.
  const double gameTime = E().GetClock().Time();
  Frames(1);
  EXPECT_EQ(r.opened, 1);
  EXPECT_TRUE(Seen("Ad/AdMark"));
  EXPECT_EQ(TextOf("Ad/AdMark"), "Ad");
  EXPECT_TRUE(Seen("earlyClose"));
  EXPECT_FALSE(Seen("close"));

  // The two waits bracket the end of the count. After about 2.5 s the text reads 3 and there is no
  // close button; 2.6 s later, a little over 5.1 s in all, the reward is earned and the close
  // button has taken the place of the early one.
  PlayFrames(2.5);
  EXPECT_EQ(TextOf("countdown"), "3");
  EXPECT_FALSE(Seen("close"));
  ExpectReadable(*Find("Ad"));
  Save(Picture(kPhone), "ad_rewarded_counting");

  PlayFrames(2.6);
  EXPECT_TRUE(Seen("Ad/close"));
  EXPECT_FALSE(Seen("earlyClose"));
  EXPECT_FALSE(Seen("countdown"));
  EXPECT_NE(TextOf("rewardStatus").find("Reward earned"), std::string::npos);
  EXPECT_EQ(E().GetClock().Time(), gameTime);  // the game stood still all along
  EXPECT_EQ(r.closed, 0);
  Save(Picture(kPhone), "ad_rewarded_earned");

  TapNamed("Ad/close");
  EXPECT_EQ(r.closed, 1);
  EXPECT_TRUE(r.earned);
  EXPECT_FALSE(E().Paused());
  // The report and the end of the pause are checked straight after the tap, but the removal of the
  // ad object only after two more frames.
  Frames(2);
  EXPECT_EQ(Find("Ad"), nullptr);
  EXPECT_EQ(screens_->FullScreen(), nullptr);
}

TEST_F(AdScreensTest, EarlyCloseAsksAndTheCountStandsWhileItAsks) {
  Reports watched;
  Show(HouseAdFormat::Rewarded, watched);
  PlayFrames(2);
  TapNamed("earlyClose");
  EXPECT_TRUE(Seen("LoseReward"));
  EXPECT_NE(TextOf("LoseReward").find("Close and lose the reward?"), std::string::npos);
  ExpectReadable(*Find("LoseReward"));
  Save(Picture(kPhone), "ad_rewarded_question");
  const std::string left = TextOf("countdown");
  // These ten seconds are longer than the whole count. If they counted, the ad would be finished
  // while the question is still up. Only the 2 s before and the 3.2 s after do, 5.2 s together,
  // which is enough for the reward.
  PlayFrames(10);
  EXPECT_EQ(TextOf("countdown"), left);
  // Asks for the object's active state and not for Seen, so the answer does not depend on the
  // question being drawn over the button.
  EXPECT_FALSE(Find("close")->ActiveInHierarchy());
  TapNamed("keepWatching");
  EXPECT_FALSE(Seen("LoseReward"));
  PlayFrames(3.2);
  TapNamed("Ad/close");
  EXPECT_EQ(watched.closed, 1);
  EXPECT_TRUE(watched.earned);

  // The second ad gets its own Reports, so a late or repeated report from the first one cannot be
  // mistaken for its own.
  Reports left_early;
  Show(HouseAdFormat::Rewarded, left_early, 1);
  PlayFrames(1);
  TapNamed("earlyClose");
  TapNamed("loseReward");
  EXPECT_EQ(left_early.closed, 1);
  EXPECT_FALSE(left_early.earned);
  EXPECT_FALSE(E().Paused());
}

// App-open and interstitial ads are closable at once; the call to action reports each click.
TEST_F(AdScreensTest, OtherFormatsCloseAtOnceAndReportClicks) {
  for (HouseAdFormat format : {HouseAdFormat::AppOpen, HouseAdFormat::Interstitial}) {
    Reports r;
    Show(format, r, 2);
    Frames(1);
    EXPECT_TRUE(Seen("Ad/close"));
    EXPECT_TRUE(Seen("Ad/AdMark"));
    EXPECT_FALSE(Seen("earlyClose"));
    ExpectReadable(*Find("Ad"));
    TapNamed("callToAction");
    TapNamed("callToAction");
    EXPECT_EQ(r.clicked, 2);
    EXPECT_TRUE(E().Paused());  // a click leaves the ad up
    // The window changes size while the same ad stays up, so the layout has to follow a resize and
    // not just come out right when the ad is first built.
    for (glm::ivec2 size : {kPhone, kTallPhone, kTablet}) {
      Resize(size);
      EXPECT_TRUE(Seen("Ad/close")) << size.x << "x" << size.y;
      EXPECT_TRUE(Seen("callToAction")) << size.x << "x" << size.y;
      if (format == HouseAdFormat::Interstitial) Save(Picture(size), fmt::format("ad_interstitial_{}x{}", size.x, size.y));
    }
    // Back to the phone size before the closing tap, which also lets the second format start from
    // the same size as the first.
    Resize(kPhone);
    TapNamed("Ad/close");
    EXPECT_EQ(r.opened, 1);
    EXPECT_EQ(r.closed, 1);
    EXPECT_FALSE(E().Paused());
    Frames(1);
  }
}

// 320 x 50 points with 320 points across: the whole width, 50/320 of it high, on the bottom edge.
TEST_F(AdScreensTest, BannerSpansTheWidthAndIsReplacedAndHiddenByUnit) {
  int clicks = 0;
  for (glm::ivec2 size : {kPhone, kTallPhone, kTablet}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Resize(size);
    // The unit name is the same at all three sizes, so the second and third calls each replace a
    // banner that is still up. The sum of the sides only serves to choose a creative.
    screens_->ShowView(HouseAdFormat::Banner, "house-banner", Creative(size.x + size.y), platform::local::ViewPlace::Bottom,
                       [&clicks] { ++clicks; });
    Frames(1);
    engine::SceneObject* banner = screens_->View("house-banner");
    ASSERT_NE(banner, nullptr);
    const auto placed = Ui().Placed(*banner);
    ASSERT_TRUE(placed);
    // Window y grows upwards here, so a minimum of 0 is the bottom edge. The height follows the
    // width: 540 * 50 / 320 = 84.4 pixels on the phones and 768 * 50 / 320 = 120 on the tablet,
    // within one pixel.
    EXPECT_NEAR(placed->window.min.x, 0, 1);
    EXPECT_NEAR(placed->window.max.x, size.x, 1);
    EXPECT_NEAR(placed->window.min.y, 0, 1);
    EXPECT_NEAR(placed->window.Height(), size.x * 50.f / 320.f, 1);
    EXPECT_TRUE(Seen("Banner/AdMark"));
    ExpectReadable(*banner);
    Save(Picture(size), fmt::format("ad_banner_{}x{}", size.x, size.y));
  }
  // Only active children count, so a replaced banner that is switched off but still in the tree
  // does no harm.
  std::vector<engine::SceneObject*> banners;
  for (engine::SceneObject* o : Find("Views")->Children())
    if (o->ActiveInHierarchy()) banners.push_back(o);
  EXPECT_EQ(banners.size(), 1u);  // each show for the unit replaced the last

  TapNamed("Banner");
  // Three shows each passed a callback that raises this counter, so a count of 1 also proves that
  // the replaced banners no longer answer.
  EXPECT_EQ(clicks, 1);
  screens_->HideView("some-other-unit");
  EXPECT_TRUE(Seen("Banner"));
  screens_->HideView("house-banner");
  Frames(1);
  EXPECT_FALSE(Seen("Banner"));
  EXPECT_EQ(screens_->View("house-banner"), nullptr);
}

TEST_F(AdScreensTest, MRecSitsWhereItIsAskedAndStaysUnderAFullScreenAd) {
  Resize(kPhone);
  screens_->ShowView(HouseAdFormat::MRec, "house-mrec", Creative(3), platform::local::ViewPlace::Centre, {});
  Frames(1);
  engine::SceneObject* mrec = screens_->View("house-mrec");
  ASSERT_NE(mrec, nullptr);
  const auto placed = Ui().Placed(*mrec);
  ASSERT_TRUE(placed);
  // On the 540 pixel phone this is 506.25 wide and 421.9 high, with the centre at 480.
  EXPECT_NEAR(placed->window.Width(), kPhone.x * 300.f / 320.f, 1);
  EXPECT_NEAR(placed->window.Height(), kPhone.x * 250.f / 320.f, 1);
  EXPECT_NEAR(placed->window.Centre().y, kPhone.y / 2.f, 1);
  EXPECT_TRUE(Seen("MRec/AdMark"));
  ExpectReadable(*mrec);
  Save(Picture(kPhone), "ad_mrec");

  Reports r;
  Show(HouseAdFormat::Interstitial, r);
  Frames(1);
  EXPECT_FALSE(Seen("MRec"));  // covered
  TapNamed("Ad/close");
  Frames(1);
  EXPECT_TRUE(Seen("MRec"));
}

// One run of the form: which version to show, the button to tap, the answer the callback must
// receive and a title the form's text must contain.
struct ConsentCase {
  bool privacyOptions;
  const char* button;
  bool answer;
  const char* title;
};

TEST_F(AdScreensTest, ConsentFormAnswersOnceAndGoes) {
  for (const ConsentCase& c : {ConsentCase{false, "consentBtn", true, "Your privacy"},
                               ConsentCase{false, "doNotConsentBtn", false, "Your privacy"},
                               ConsentCase{true, "doNotConsentBtn", false, "Privacy options"}}) {
    SCOPED_TRACE(c.button);
    std::vector<bool> answers;
    screens_->ShowConsentForm(c.privacyOptions, [&answers](bool yes) { answers.push_back(yes); });
    PlayFrames(0.5);
    EXPECT_TRUE(Seen("consentBtn"));
    EXPECT_TRUE(Seen("doNotConsentBtn"));
    EXPECT_NE(TextOf("ConsentForm").find(c.title), std::string::npos);
    ExpectReadable(*Find("ConsentForm"));
    Save(Picture(kPhone), c.privacyOptions ? "consent_privacy_options" : "consent_form");
    TapNamed(c.button);
    // The form may already be gone after the first tap, and then there is nothing left to tap. If
    // the button is still there, the tap goes straight to its centre, and it must not add a second
    // answer.
    engine::SceneObject* second = Find(c.button);
    if (second) Tap(*engine::UiProbe(Ui()).Centre(*second));  // a second tap while it goes
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.answer);
    PlayFrames(0.5);
    EXPECT_FALSE(Seen("ConsentForm"));
  }
}

TEST_F(AdScreensTest, DebuggerListsEveryUnitAndCloses) {
  std::vector<platform::local::DebuggerRow> rows;
  // Row 0 is both even and a multiple of three, so it alone supplies all three texts looked for
  // below: REWARDED, unit-0 and the ready price. Rows 3, 6 and 9 are ready too, the others
  // loading.
  for (int i = 0; i < 12; ++i)
    rows.push_back({"house", i % 2 ? "BANNER" : "REWARDED", fmt::format("unit-{}", i), i % 3 ? "loading" : "ready 0.0180 USD"});
  screens_->ShowDebugger(rows);
  PlayFrames(0.5);
  EXPECT_TRUE(Seen("debuggerClose"));
  const std::string text = TextOf("MediationDebugger");
  EXPECT_NE(text.find("house  REWARDED"), std::string::npos);
  EXPECT_NE(text.find("unit-0"), std::string::npos);
  EXPECT_NE(text.find("ready 0.0180 USD"), std::string::npos);
  ExpectReadable(*Find("MediationDebugger"));
  Save(Picture(kPhone), "mediation_debugger");
  TapNamed("debuggerClose");
  PlayFrames(0.5);
  EXPECT_FALSE(Seen("MediationDebugger"));

  // With no rows the panel still opens and says so in words.
  screens_->ShowDebugger({});
  PlayFrames(0.5);
  EXPECT_NE(TextOf("MediationDebugger").find("No ad units yet"), std::string::npos);
}

}  // namespace
