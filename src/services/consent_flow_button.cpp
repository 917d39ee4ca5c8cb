/*
 * Connects a settings button to ConsentFlow's privacy-options form: the click handler is wired
 * first, then the object's visibility follows a single answer from
 * ConsentFlow::IsPrivacyOptionsRequired.
 */
#include "services/consent_flow_button.h"

#include "character/audio_manager.h"
#include "engine/ui/controls/button.h"
#include "services/consent_flow.h"

namespace Kestal {

engine::Routine ConsentFlowButton::OnFirstFrame() {
  if (auto* button = Owner().GetComponent<engine::Button>()) {
    button->onClick.Add(this, [] {
      // Without an audio manager the click is silent, but the form is still requested.
      if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ButtonClick, false, false);
      ConsentFlow::ShowPolicyOptionsForm();
    });
  } else {
    engine::log::Error("ConsentFlowButton: {} has no button to wire", Owner().DebugPath());
  }
  const bool required = ConsentFlow::IsPrivacyOptionsRequired();
  engine::log::Info("ConsentFlowButton: privacy options required: {}", required ? "True" : "False");
  Owner().SetActive(required);
  return {};
}

}  // namespace Kestal
