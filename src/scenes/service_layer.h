#pragma once
// The service layer as the scenes arrange it.
//
// First scene (kept for the whole run): the ads manager with each provider on a child object of
// its own, inactive until the manager lets them start after the consent flow (primary, secondary,
// unconnected, in that order), its unit tables from the ad settings (every default unit served
// by the primary provider, the native unit by the secondary); the ad facade; the consent flow with
// its policy popup; the analytics dependency check with the remote configuration under it
// (inactive until the check succeeds; its success registers the facade's extra units); install
// attribution with its SDK object (inactive until started); and the analytics manager.
//
// Game scene: the connectivity check, the notices and their manager, and the analytics
// checkpoints.

namespace scenes {
void BuildFirstSceneServices();
void BuildGameSceneServices();
}  // namespace scenes
