#pragma once
// The game's two notices, in the kit's look, on a canvas of their own over the game's screens:
// "No ads right now" (noAdsPanel, with noAdsExitButton) and "No internet" (noInternetPanel,
// with internetSettingButton for the Wi-Fi settings and noInternetExitButton). Each panel's first
// child is its card, which the notice manager grows and shrinks; both start hidden.

class UINotifManager;

namespace scenes {

// Builds the "Notices" canvas under the scene root, and the notice manager ("UINotifManager")
// holding its panels and buttons.
UINotifManager& BuildNotices();

}  // namespace scenes
