#pragma once
// The round of the game scene: every place, contestant and screen the round needs, built by the
// places', contestants' and screens' builders and wired into the round driver (GamePlayManager)
// and its clock (CountdownTime).
//
// BuildRound makes, under `world`: the salon map (MapNavigator), the salon room with its stations
// and booths, the lobby with its podium, the catwalk with its cameras and the partner figure,
// the player and the five rivals; on `hud`: the round's screens, the station screens and the
// worn-item list. The room and the catwalk start hidden and the lobby shown.
// The contestant list is the five rivals in their order, then the player. Returns the driver.
// Needs the contestant and partner assets of `preload` (AddContestantAssets, AddPartnerAssets)
// loaded. Throws
// std::runtime_error naming the table when the theme, character or item tables cannot be read.
// Main thread, inside the scene's build.

namespace engine {
class SceneObject;
}
class GamePlayManager;

namespace scenes {
class Preload;

GamePlayManager& BuildRound(engine::SceneObject& world, engine::SceneObject& hud, const Preload& preload);

}  // namespace scenes
