#pragma once
// ConsentFlow: the step that must finish before any ad is requested. At its first frame it
// records the privacy-policy agreement (always agreed, key "ConsentFlow_PolicyAgree" = 1, so the
// popup is never waited for), asks the consent platform to update the user's consent state,
// shows the consent form where the platform requires one, runs the tracking-permission step
// (nothing to ask on this platform) and marks itself completed (isCompleted, onCompleted).
//
// Completed after an update error or a form error (isSucceed false, logged as errors) and after a
// form step that allows ads. A form step that ends without error while ads may not be requested
// leaves the flow incomplete for the rest of the run: every waiter keeps polling, once a second
// of real time, and the ads layer stays idle. No retry, no time limit, no reset.
//
// The consent platform's callbacks arrive on the main thread; everything here runs there.

#include <functional>
#include <optional>
#include <string>

#include "engine/events/listener_list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "foundation/singletons/singleton_component.h"
#include "platform/consent.h"

namespace Kestal {

class ConsentFlow : public Core::SingletonComponent<ConsentFlow> {
 public:
  static constexpr const char* policyKey = "ConsentFlow_PolicyAgree";
  static constexpr const char* kProductName = "Strut";

  // {0}: the product name. One link, id "Policy".
  std::string titleString =
      "To use {0} you must affirm that you have reviewed and acknowledged our "
      "<link=\"Policy\"><b><u>Privacy Policy</u></b></link>.";
  float readyCheckInterval = 1;  // real seconds between two checks of every wait
  bool isSucceed = false;        // the last consent step ended without error
  bool isCompleted = false;
  std::optional<double> wfs;  // the shared wait's length, made at the first frame
  bool isPrivacyAgreed = false;
  engine::Ref<engine::SceneObject> canvasContainer;  // the policy popup
  engine::Ref<engine::Text> privacyPolicyTitle;
  engine::Ref<engine::Button> btnContinue;
  std::string privacyPolicyUrl;  // empty: ServiceSettings' address
  engine::Listeners<> onStart, onCompleted;

  void AddOnStartListener(std::function<void()> action) { onStart.Add(std::move(action)); }
  void AddOnCompletedListener(std::function<void()> action) { onCompleted.Add(std::move(action)); }

  engine::Routine OnFirstFrame() override;

  // Ends once the flow has completed (never, when it cannot). Checks once a second of real
  // time, or every frame before the flow's first frame.
  static engine::Routine WaitConsentFlowComplete();
  // Shows the platform's privacy-options form once the agreement is set; an error is logged.
  static void ShowPolicyOptionsForm();
  static bool IsPrivacyOptionsRequired();
  // The consent step of the first frame.
  static engine::Routine ShowConsentFlowUI();

  void OnContinueClick();
  // Opens the privacy-policy page, whatever link was hit.
  void OnPolicyLinkClick(const std::string& linkID, const std::string& linkText, int linkIndex);
  void ShowPrivacyPolicyPopup();

 private:
  static engine::Routine Poll(std::function<bool(const ConsentFlow&)> done);
  void OnConsentInfoUpdated(const platform::FormError* consentError);
  void OnConsentFormDone(const platform::FormError* formError);
  engine::Routine ShowATTPopup();
  engine::Routine PrivacyOptionsForm();
};

}  // namespace Kestal
