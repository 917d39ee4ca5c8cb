#pragma once
// The privacy-policy popup of the consent flow: a canvas of its own ("PrivacyPolicy", over the
// loading screen, under the ads) holding a panel with the policy's title, whose "Privacy Policy"
// link opens the policy page, and a continue button. It starts hidden: the flow never waits for
// it, and its continue button only hides it.

namespace Kestal {
class ConsentFlow;
}

namespace scenes {
// Builds the popup under the scene root and hands its parts to `flow`.
void BuildPolicyPopup(Kestal::ConsentFlow& flow);
}  // namespace scenes
