#pragma once
// The worn-item list: the HUD's "Outfit" button (WearingBtn) and the panel it opens in the lower
// part of the screen (WearingPanel), both registered with the screen manager. The panel holds a
// scrolling grid of the player's worn items, one tile each: the item's icon on a card coloured by
// its review grade (lilac meh, mint nice, gold perfect) with one to three stars, a pink frame while
// it is being edited, and a take-off button. The dirt-removal offer (`removeShit`) is there,
// hidden. Returns the list's CabinSystem, on the panel. Main thread.

#include "engine/scene/scene_object.h"

class CabinSystem;
class UIManager;

namespace scenes {

CabinSystem& BuildWornList(engine::SceneObject& hud, UIManager& ui);

}  // namespace scenes
