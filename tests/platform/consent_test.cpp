/*
 * Runs the consent flow against a written services configuration and fake screens, then checks the
 * error codes reported, the forms shown and whether ads may be requested. Flow asks for the info
 * update first and goes on to the form only if that succeeds; results arrive in later frames,
 * never inside the call. The configuration and the screens have to be in place before it runs. An
 * answer is stored and outlives a restart, so a test that needs a fresh start clears the
 * preferences as well as the services.
 */
#include <gtest/gtest.h>

#include "platform/consent.h"
#include "services_fixture.h"

namespace {

using platform::ConsentStatus;
using platform::FormError;

class ConsentTest : public ServicesTest {
 protected:
  // Tests go on using this same reference after Restart and ResetServices.
  platform::ConsentPlatform& consent = platform::Consent();

  // Runs the update and the form step as the game's consent flow does; the codes of the errors
  // reported (0 for none) in order.
  std::vector<int> Flow() {
    // The callbacks write to this local, so they have to finish within the three frames below.
    std::vector<int> reports;
    auto report = [&reports](const FormError* e) { reports.push_back(e ? e->code : 0); };
    consent.RequestConsentInfoUpdate({}, [&, report](const FormError* e) {
      report(e);
      // A failed update ends the flow with a single report, as in {1}; otherwise the form step
      // adds a second, as in {0, 2} when the form fails.
      if (!e) consent.LoadAndShowConsentFormIfRequired(report);
    });
    EXPECT_TRUE(reports.empty()) << "reported in the calling frame";
    Frames(3);
    return reports;
  }
};

TEST_F(ConsentTest, ModesDecideTheFormAndWhetherAdsMayBeRequested) {
  struct Case {
    const char* services;
    bool answer;
    std::vector<int> reports;
    std::size_t forms;
    ConsentStatus status;
    bool canRequestAds;
  };
  // Declining still ends as Obtained: the status says that the question is settled, and
  // canRequestAds carries the answer.
  const Case cases[] = {
      {R"({})", true, {0, 0}, 0, ConsentStatus::NotRequired, true},
      {R"({"consent": "required"})", true, {0, 0}, 1, ConsentStatus::Obtained, true},
      {R"({"consent": "required"})", false, {0, 0}, 1, ConsentStatus::Obtained, false},
      {R"({"consent": "refused"})", true, {0, 0}, 0, ConsentStatus::Obtained, false},
      {R"({"consent": "update_error"})", true, {1}, 0, ConsentStatus::Unknown, false},
      {R"({"consent": "form_error"})", true, {0, 2}, 0, ConsentStatus::Required, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.services) + (c.answer ? " yes" : " no"));
    platform::local::ResetServices();
    // Without this the answer stored by the "yes" case would keep the form from showing in the
    // "no" case after it.
    E().Prefs().DeleteAll();
    WriteServices(c.services);
    FakeScreens screens;
    screens.consentAnswer = c.answer;
    Install(screens);
    EXPECT_EQ(Flow(), c.reports);
    EXPECT_EQ(screens.consentForms.size(), c.forms);
    EXPECT_EQ(consent.Status(), c.status);
    EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds);
    // The screens end with this pass of the loop, so they are taken out before the platform could
    // use them again.
    platform::local::InstallScreens(nullptr);
  }
}

TEST_F(ConsentTest, TheAnswerIsRememberedAcrossStarts) {
  WriteServices(R"({"consent": "required", "privacy_options": true})");
  FakeScreens screens;
  Install(screens);
  EXPECT_EQ(Flow(), (std::vector<int>{0, 0}));
  // One form was shown; false marks the consent form, and the privacy options form further down
  // records true.
  EXPECT_EQ(screens.consentForms, std::vector<bool>{false});

  Restart();
  // Clears the services but not the preferences, so only the stored answer can explain why no form
  // appears.
  platform::local::ResetServices();
  WriteServices(R"({"consent": "required", "privacy_options": true})");
  FakeScreens again;
  Install(again);
  EXPECT_EQ(Flow(), (std::vector<int>{0, 0}));
  EXPECT_TRUE(again.consentForms.empty()) << "a second start asks no more";
  EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
  EXPECT_TRUE(consent.CanRequestAds());

  // The privacy options change the answer.
  EXPECT_EQ(consent.PrivacyOptionsRequirement(), platform::PrivacyOptionsRequirementStatus::Required);
  again.consentAnswer = false;
  // -1 means the callback has not run, which keeps it apart from 0 for no error.
  int reported = -1;
  consent.ShowPrivacyOptionsForm([&](const FormError* e) { reported = e ? e->code : 0; });
  Frames(1);
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(again.consentForms, std::vector<bool>{true});
  EXPECT_FALSE(consent.CanRequestAds());
}

TEST_F(ConsentTest, PrivacyOptionsFormOnlyWhereRequired) {
  FakeScreens screens;
  Install(screens);
  // The requirement is unknown until an update has run, even where no form will be needed.
  EXPECT_EQ(consent.PrivacyOptionsRequirement(), platform::PrivacyOptionsRequirementStatus::Unknown);
  Flow();
  EXPECT_EQ(consent.PrivacyOptionsRequirement(), platform::PrivacyOptionsRequirementStatus::NotRequired);
  bool error = false;
  // Asking for a form that is not required is answered with an error a frame later, and no screen
  // opens.
  consent.ShowPrivacyOptionsForm([&](const FormError* e) { error = e != nullptr; });
  Frames(1);
  EXPECT_TRUE(error);
  EXPECT_TRUE(screens.consentForms.empty());
  EXPECT_STREQ(platform::ConsentStatusName(ConsentStatus::NotRequired), "NotRequired");
}

}  // namespace
