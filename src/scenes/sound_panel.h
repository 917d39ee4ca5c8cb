#pragma once
// The sound settings: a panel with a music and a sound switch (whole-number sliders from 0 to 1,
// which GameSetting keeps on the profile's levels) and a close button, opened by `opener`.

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace scenes {
// Builds the panel, hidden, under the HUD canvas `hud`.
void BuildSoundPanel(engine::SceneObject& hud, engine::Button& opener);
}  // namespace scenes
