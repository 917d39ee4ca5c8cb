#pragma once
// The consent form the consent platform asks for: a dialog over everything with a title, what
// the answer decides, and two buttons of equal weight, "Consent" (consentBtn) and "Do not
// consent" (doNotConsentBtn). The privacy-options variant lets a player change an answer given
// before. A tap answers once and the dialog goes; the answer comes after it has started to
// go. Main thread.

#include <functional>

#include "engine/scene/scene_object.h"

namespace scenes::ads {

// The dialog, named "ConsentForm", under `canvas`, already showing.
engine::SceneObject& BuildConsentForm(engine::SceneObject& canvas, bool privacyOptions,
                                      std::function<void(bool consented)> onAnswer);

}  // namespace scenes::ads
