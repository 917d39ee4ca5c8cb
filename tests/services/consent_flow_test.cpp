// The consent flow: the agreement at start, the platform's answers, the waits that hang on
// them, the privacy-options form and its button.
#include <gtest/gtest.h>

#include "services/consent_flow.h"
#include "services/consent_flow_button.h"
#include "services/service_fakes.h"

using Kestal::ConsentFlow;

namespace {

// Runs ConsentFlow::WaitConsentFlowComplete as another component would, and notes when it ends.
struct Waiter : engine::Component {
  // Stays negative while the wait is still running; real time is never below zero, so the tests
  // read the sign as "ended or not".
  double endedAt = -1;
  engine::Routine OnFirstFrame() override {
    co_await ConsentFlow::WaitConsentFlowComplete();
    endedAt = engine::Time().RealTime();
  }
};

class Consent : public ServicesTest {
 protected:
  // Call this once per test: each call adds another pair of listeners, and the counters would then
  // count every completion twice. The listeners are added before any frame runs, so the start is
  // not missed.
  ConsentFlow& Flow() {
    ConsentFlow& flow = ConsentFlow::Instance();
    flow.AddOnCompletedListener([this] { ++completions; });
    flow.AddOnStartListener([this] { ++starts; });
    return flow;
  }
  Waiter& Wait() { return engine::CreateObject("Waiter").AddComponent<Waiter>(); }
  int completions = 0, starts = 0;
};

TEST_F(Consent, TheAgreementIsWrittenAtStartAndThePopupIsLeftAsTheSceneLeftIt) {
  // Checks that the agreement is not stored yet, so the value read below must come from the flow's
  // first frame.
  ASSERT_FALSE(E().Prefs().HasKey(ConsentFlow::policyKey));
  auto& popup = engine::CreateObject("Popup");
  ConsentFlow& flow = Flow();
  flow.canvasContainer = &popup;
  Frames(1);
  // The default of -1 keeps a missing key apart from a stored 0.
  EXPECT_EQ(E().Prefs().GetInt(ConsentFlow::policyKey, -1), 1);
  EXPECT_TRUE(flow.isPrivacyAgreed);
  EXPECT_TRUE(popup.ActiveSelf());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(consent.updates, 1);
  EXPECT_EQ(consent.underAge, false);
  EXPECT_EQ(adEventsOnMainThread, true) << "the mobile-ads SDK is asked to report on the main thread";
}

TEST_F(Consent, ASuccessfulFormThatAllowsAdsCompletesAndEndsTheWaiters) {
  consent.status = platform::ConsentStatus::Required;
  Waiter& early = Wait();  // made before the flow: polls every frame until the flow's first frame
  ConsentFlow& flow = Flow();
  engine::log::Capture capture;
  // Long enough for the update, the form and the completion to run through one after another.
  Seconds(2.5);
  EXPECT_TRUE(flow.isCompleted);
  EXPECT_TRUE(flow.isSucceed);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(consent.forms, 1);
  EXPECT_TRUE(capture.Contains("ConsentFlow:OnConsentInfoUpdated: Required")) << capture.All();
  EXPECT_TRUE(capture.Contains("ConsentFlow:OnConsentInfoUpdated: Completed"));
  EXPECT_GE(early.endedAt, 0);
  Waiter& late = Wait();
  Frames(1);
  EXPECT_GE(late.endedAt, 0) << "a wait that starts after completion ends at once";
}

// An error in the consent update skips the form altogether. The flow still completes, so whatever
// waits on it can go on, and `isSucceed` stays false to record the difference.
TEST_F(Consent, AnUpdateErrorStillCompletesWithinASecondOfRealTime) {
  consent.updateError = platform::FormError{3, "no network for consent"};
  engine::log::Capture capture;
  ConsentFlow& flow = Flow();
  Waiter& waiter = Wait();
  Seconds(2.5);
  EXPECT_TRUE(flow.isCompleted);
  EXPECT_FALSE(flow.isSucceed);
  EXPECT_EQ(consent.forms, 0);
  EXPECT_EQ(capture.Count("ConsentFlow:OnConsentInfoUpdated: no network for consent"), 1u) << capture.All();
  EXPECT_TRUE(capture.Contains("ConsentFlow:ShowATTPopup: done"));
  EXPECT_TRUE(capture.Contains("ConsentFlow:OnFinished"));
  EXPECT_GE(waiter.endedAt, 0);
  // The waiter polls about once a second, so it may end up to a second after the answer; three
  // frames are allowed for the start and for rounding.
  EXPECT_LE(waiter.endedAt, 1.0 + 3 * kFrame) << "the answer comes in the second frame; the next poll ends it";
}

// Here the update works and the form itself fails. The outcome is the same as for an update error:
// completed, not succeeded, and one notice to the listeners.
TEST_F(Consent, AFormErrorCompletesUnsuccessfully) {
  consent.status = platform::ConsentStatus::Required;
  consent.formError = platform::FormError{1, "form could not load"};
  ConsentFlow& flow = Flow();
  Seconds(2);
  EXPECT_TRUE(flow.isCompleted);
  EXPECT_FALSE(flow.isSucceed);
  EXPECT_EQ(completions, 1);
}

// Without an error and without permission to request ads, neither way to completion is taken.
// Anything that awaits the flow in this state goes on waiting, which the negative `endedAt` shows
// after ten seconds.
TEST_F(Consent, AFormThatEndsWithoutErrorWhileAdsMayNotBeRequestedNeverCompletes) {
  consent.status = platform::ConsentStatus::Required;
  consent.canRequestAds = false;
  engine::log::Capture capture;
  ConsentFlow& flow = Flow();
  Waiter& waiter = Wait();
  Seconds(10);
  EXPECT_FALSE(flow.isCompleted);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(waiter.endedAt, 0);
  EXPECT_FALSE(capture.Contains("ConsentFlow:OnFinished"));
}

TEST_F(Consent, ThePrivacyOptionsFormWaitsForTheAgreementAndLogsItsError) {
  consent.optionsError = platform::FormError{2, "options unavailable"};
  ConsentFlow& flow = Flow();
  engine::log::Capture capture;
  ConsentFlow::ShowPolicyOptionsForm();  // before the flow's first frame has set the agreement
  // The request is held, not refused: the same call opens the form once the agreement is set in
  // the frames below.
  EXPECT_EQ(consent.optionsForms, 0);
  Frames(3);
  EXPECT_TRUE(flow.isPrivacyAgreed);
  EXPECT_EQ(consent.optionsForms, 1);
  EXPECT_TRUE(capture.Contains("ConsentFlow: Showing privacy options form."));
  EXPECT_TRUE(capture.Contains("ConsentFlow: Error showing privacy options form with error: options unavailable"))
      << capture.All();
}

TEST_F(Consent, TheContinueButtonAgreesAndHidesThePopupAndTheLinkOpensThePolicyPage) {
  auto& popup = engine::CreateObject("Popup");
  auto& button = engine::CreateObject("Continue").AddComponent<engine::Button>();
  ConsentFlow& flow = Flow();
  flow.canvasContainer = &popup;
  flow.btnContinue = &button;
  flow.privacyPolicyUrl = "https://example.com/privacy";
  // The references are set before the first frame, and the frame runs before the press so that the
  // flow can attach itself to the button.
  Frames(1);
  flow.ShowPrivacyPolicyPopup();
  EXPECT_TRUE(popup.ActiveSelf());
  button.Press();
  EXPECT_FALSE(popup.ActiveSelf());
  // The link's id, text and index do not matter here: an id of "Other" opens the policy page too.
  flow.OnPolicyLinkClick("Other", "any text", 3);
  EXPECT_EQ(activity.opened, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(Consent, TheTitleNamesTheProduct) {
  auto& title = engine::CreateObject("Title").AddComponent<engine::Text>();
  Flow().privacyPolicyTitle = &title;
  Frames(1);
  // Comparing with 0 demands that the title begins with this text; finding it further on would
  // fail.
  EXPECT_EQ(title.GetText().find("To use Strut you must affirm"), 0u) << title.GetText();
  EXPECT_NE(title.GetText().find(R"(<link="Policy">)"), std::string::npos);
}

TEST_F(Consent, TheButtonShowsOnlyWhenThePrivacyOptionsFormIsRequired) {
  using S = platform::PrivacyOptionsRequirementStatus;
  for (S status : {S::Unknown, S::NotRequired, S::Required}) {
    // The requirement is set before the button's first frame, when the object decides whether to
    // stay active. Each status gets a new object for that reason.
    consent.optionsRequirement = status;
    auto& object = engine::CreateObject("PrivacyButton");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<Kestal::ConsentFlowButton>();
    Frames(1);
    EXPECT_EQ(object.ActiveSelf(), status == S::Required) << static_cast<int>(status);
    if (status == S::Required) {
      const int before = consent.optionsForms;
      button.Press();
      // Opening the form can depend on the agreement being set first, so the press is given two
      // frames to take effect.
      Frames(2);
      EXPECT_EQ(consent.optionsForms, before + 1);
    }
  }
}

}  // namespace
