/*
 * Holds the pieces shared by the round's screen builders, namely panel registration, text styles,
 * a banner and the ad mark, and runs those builders in turn. Each one that has something for the
 * round to wire adds it to the same RoundScreens.
 */
#include "scenes/round/screens.h"

#include "scenes/round/screens_parts.h"

namespace scenes::round {

UIManager::UIInfor& Register(UIManager& ui, UIType type, engine::SceneObject& object, bool shown) {
  ui.UI.Add(type, UIManager::UIInfor{});
  // Looked up again after Add, so that the stored entry is filled and returned rather than the
  // temporary. Callers can go on setting its other fields.
  UIManager::UIInfor& entry = ui.UI.dicts[ui.UI.IndexOf(type)]->Value;
  entry.UI = &object;
  if (!shown) {
    object.GetTransform().SetLocalScale(glm::vec3(0));
    object.SetActive(false);
  }
  return entry;
}

void MarkAsAd(engine::SceneObject& button) { kit::Place(kit::AdBadge(button, "AdBadge"), {1, 1}, {24, 40}); }

kit::LabelStyle InkText(float size, glm::vec2 alignment) {
  kit::LabelStyle ink;
  ink.size = size;
  ink.colour = kit::colour::kPlum;
  ink.outline = 0;
  ink.alignment = alignment;
  return ink;
}

kit::LabelStyle BoldText(float size, glm::vec2 alignment) {
  kit::LabelStyle bold;
  bold.size = size;
  bold.outline = size >= kit::size::kButtonText ? kit::size::kOutline : kit::size::kOutlineSmall;
  bold.alignment = alignment;
  return bold;
}

kit::Label Banner(engine::SceneObject& parent, std::string name, std::string words, glm::vec2 size, kit::Role role) {
  engine::SceneObject& o = kit::Box(std::move(name), parent, size);
  // Half the height, but at most 56: a banner 80 high gives 40, one 200 high gives 56.
  kit::AddShape(o, kit::RoleShape(role, std::min(56.f, size.y / 2))).touchable = false;
  engine::Text& text = kit::AddLabel(o, "Text", std::move(words), BoldText(std::min(kit::size::kTitleText, size.y * 0.5f)));
  kit::RectOf(text.Owner()).Stretch(30, 6, 30, 0);
  return {o, text};
}

RoundScreens BuildRoundScreens(engine::SceneObject& hud, UIManager& ui) {
  RoundScreens out;
  BuildLobby(hud, ui, out);
  BuildRoomHud(hud, ui, out);
  BuildRequest(hud, ui, out);
  BuildShow(hud, ui, out);
  BuildPopups(hud, ui, out);
  BuildResults(hud, ui, out);
  BuildRoulette(hud, ui, out);
  BuildToasts(hud, ui);
  return out;
}

}  // namespace scenes::round
