#pragma once
// The screens a station's service opens: one entry for each station panel (HairStylePanel,
// MakeUpPanel, SkinColorPanel, CustomBodyPanel), registered with the screen manager and hidden at
// the start. Each holds, at the bottom of the screen, the mint "Done" button (doneBtn, an
// OnClickEndService) that ends the player's service; the panel's own lists go in its `content`
// above the button. Entries grow from the bottom edge. Main thread.

#include <map>

#include "engine/scene/scene_object.h"
#include "salon/ui/ui_type.h"

class UIManager;

namespace scenes {

struct StationScreen {
  engine::Ref<engine::SceneObject> panel;    // the registered entry, stretched over the HUD
  engine::Ref<engine::SceneObject> content;  // the lower part above the Done button
  engine::Ref<engine::SceneObject> doneBtn;
};

std::map<UIType, StationScreen> BuildStationScreens(engine::SceneObject& hud, UIManager& ui);

}  // namespace scenes
