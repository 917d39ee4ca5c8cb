/*
 * Runs the consent steps at start-up as a chain of routines and platform callbacks. OnFirstFrame
 * prepares the popup and the flags, then ShowConsentFlowUI requests the consent state, and the
 * callbacks lead through the form to ShowATTPopup, which marks the flow complete. Other code can
 * wait for that with WaitConsentFlowComplete, which polls the shared instance. Callbacks hold a
 * Ref and do nothing if the component is gone.
 */
#include "services/consent_flow.h"

#include <fmt/format.h>

#include "services/service_ports.h"
#include "services/service_settings.h"

namespace Kestal {

engine::Routine ConsentFlow::OnFirstFrame() {
  try {
    // The title is runtime data, so a bad placeholder shows up as an exception here; the
    // assignment is then skipped and the raw title is displayed.
    titleString = fmt::format(fmt::runtime(titleString), kProductName);
  } catch (const fmt::format_error& e) {
    engine::log::Error("ConsentFlow: the policy title cannot be formatted: {}", e.what());
  }
  if (engine::Text* title = privacyPolicyTitle.TryGet()) title->SetText(titleString);
  if (engine::Button* button = btnContinue.TryGet()) button->onClick.Add(this, [this] { OnContinueClick(); });

  engine::storage::Prefs& prefs = engine::Engine::Get().Prefs();
  isPrivacyAgreed = prefs.GetInt(policyKey, 0) == 1;
  engine::log::Info("ConsentFlow: privacy policy agreed before this start: {}", isPrivacyAgreed ? "True" : "False");
  isPrivacyAgreed = true;  // at every start, so the popup is never waited for
  prefs.SetInt(policyKey, 1);

  isCompleted = false;
  wfs = readyCheckInterval;
  co_await ShowConsentFlowUI();
}

// Tests before waiting, so a condition that already holds returns at once. The instance is fetched
// anew on each pass rather than kept across a suspension. Without an interval in wfs it checks
// every frame, otherwise at that interval in real seconds.
engine::Routine ConsentFlow::Poll(std::function<bool(const ConsentFlow&)> done) {
  for (;;) {
    const ConsentFlow& flow = Instance();
    if (done(flow)) co_return;
    if (flow.wfs) {
      co_await engine::RealSeconds(*flow.wfs);
    } else {
      co_await engine::NextFrame();
    }
  }
}

engine::Routine ConsentFlow::WaitConsentFlowComplete() {
  co_await Poll([](const ConsentFlow& flow) { return flow.isCompleted; });
  engine::log::Info("ConsentFlow:WaitConsentFlowComplete: completed");
}

engine::Routine ConsentFlow::ShowConsentFlowUI() {
  engine::log::Info("ConsentFlow:ShowConsentFlowUI");
  co_await Poll([](const ConsentFlow& flow) { return flow.isPrivacyAgreed; });
  engine::log::Info("ConsentFlow:WaitPrivacyPolicyComplete: completed");
  engine::Ref<ConsentFlow> self(Instance());
  // Listeners hear of the start before the request goes out.
  self->onStart.Raise();
  platform::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  RaiseMobileAdEventsOnMainThread(true);
  ConsentPort().RequestConsentInfoUpdate(parameters, [self](const platform::FormError* error) {
    if (ConsentFlow* flow = self.TryGet()) flow->OnConsentInfoUpdated(error);
  });
  // Holds this routine, and OnFirstFrame which awaits it, until the callbacks have set
  // isCompleted.
  co_await WaitConsentFlowComplete();
}

// A null error means success. A failed update skips the form but still completes the flow with
// isSucceed false, so waiters are released.
void ConsentFlow::OnConsentInfoUpdated(const platform::FormError* consentError) {
  if (consentError) {
    engine::log::Error("ConsentFlow:OnConsentInfoUpdated: {}", consentError->message);
    isSucceed = false;
    StartRoutine(ShowATTPopup());
    return;
  }
  platform::ConsentPlatform& consent = ConsentPort();
  engine::log::Info("ConsentFlow:OnConsentInfoUpdated: {}", platform::ConsentStatusName(consent.Status()));
  engine::Ref<ConsentFlow> self(this);
  consent.LoadAndShowConsentFormIfRequired([self](const platform::FormError* error) {
    if (ConsentFlow* flow = self.TryGet()) flow->OnConsentFormDone(error);
  });
}

// Sets isSucceed before starting ShowATTPopup, so that onCompleted listeners can read the result.
// If there is no error but ads may not be requested, isCompleted stays false and waiters go on
// polling.
void ConsentFlow::OnConsentFormDone(const platform::FormError* formError) {
  if (formError) {
    engine::log::Error("ConsentFlow:OnConsentInfoUpdated: {}", formError->message);
    isSucceed = false;
    StartRoutine(ShowATTPopup());
  } else if (ConsentPort().CanRequestAds()) {
    engine::log::Info("ConsentFlow:OnConsentInfoUpdated: Completed");
    isSucceed = true;
    StartRoutine(ShowATTPopup());
  }
  // Otherwise ads may not be requested: the flow stays incomplete.
}

// Shows nothing itself: it is the common end of the failed and the successful paths. The flag is
// set before the event, so a listener that checks it sees a finished flow.
engine::Routine ConsentFlow::ShowATTPopup() {
  engine::log::Info("ConsentFlow:ShowATTPopup: done");
  engine::log::Info("ConsentFlow:OnFinished");
  isCompleted = true;
  onCompleted.Raise();
  co_return;
}

void ConsentFlow::ShowPolicyOptionsForm() {
  ConsentFlow& flow = Instance();
  // The routine is started on the instance, so this static call returns without waiting for the
  // form.
  flow.StartRoutine(flow.PrivacyOptionsForm());
}

engine::Routine ConsentFlow::PrivacyOptionsForm() {
  engine::log::Info("ConsentFlow: Showing privacy options form.");
  co_await Poll([](const ConsentFlow& flow) { return flow.isPrivacyAgreed; });
  ConsentPort().ShowPrivacyOptionsForm([](const platform::FormError* error) {
    if (error) engine::log::Error("ConsentFlow: Error showing privacy options form with error: {}", error->message);
  });
}

bool ConsentFlow::IsPrivacyOptionsRequired() {
  return ConsentPort().PrivacyOptionsRequirement() == platform::PrivacyOptionsRequirementStatus::Required;
}

void ConsentFlow::OnContinueClick() {
  isPrivacyAgreed = true;
  engine::Engine::Get().Prefs().SetInt(policyKey, 1);
  if (engine::SceneObject* popup = canvasContainer.TryGet()) popup->SetActive(false);
}

void ConsentFlow::OnPolicyLinkClick(const std::string&, const std::string&, int) {
  std::string url = privacyPolicyUrl;
  // The component's own address takes precedence; the settings are consulted only when it is
  // empty.
  if (url.empty())
    if (const ServiceSettings* settings = ServiceSettings::Instance()) url = settings->privacyPolicyUrl;
  if (!ActivityPort().OpenUrl(url)) engine::log::Warn("ConsentFlow: the privacy policy page could not be opened");
}

void ConsentFlow::ShowPrivacyPolicyPopup() {
  if (engine::SceneObject* popup = canvasContainer.TryGet()) popup->SetActive(true);
}

}  // namespace Kestal
