// The theme roulette before a round: the theme's icon and name switching, the start-in digits
// (3, 2, 1, go) and the "New theme" offer for an ad.
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_picture.h"

namespace scenes::round {
namespace {

constexpr glm::vec2 kCard{860, 740};
constexpr float kIcon = 360, kDigit = 380;
constexpr glm::vec2 kSwitchSize{560, 150};

}  // namespace

void BuildRoulette(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::PanelParts panel = kit::Panel(hud, "RandomTheme", "Your theme", kCard);
  kit::Place(panel.card, {0.5f, 0.5f}, {0, 260});
  engine::SceneObject& iconBox = kit::Box("IconBox", panel.body, {kIcon + 40, kIcon + 40});
  kit::ShapeStyle tile;
  tile.face = kit::colour::kRow;
  tile.lip = kit::colour::kRowLip;
  tile.radius = 56;
  kit::AddShape(iconBox, tile).touchable = false;
  engine::UiImage& icon = AddPicture(iconBox, "randomThemeIconImg", "", {kIcon, kIcon});
  icon.color = kit::colour::kWhite;
  engine::SceneObject& nameBox = kit::Box("NameBox", panel.body, {780, 120});
  engine::Text& name = kit::AddLabel(nameBox, "randomThemeNameTxt", "", InkText(kit::size::kTitleText));

  // The digit stands under the card, over the veil; the screen manager scales it.
  engine::UiImage& digit = AddPicture(panel.object, "countdownImg", "art/ui/start_in_3", {kDigit, kDigit}, {0.5f, 0.5f},
                                      {0, -420});
  digit.Owner().GetTransform().SetLocalScale(glm::vec3(0));
  for (int i = 0; i < 4; ++i) ui.cdSprs.push_back(PictureSprite("art/ui/start_in_" + std::to_string(i)));
  ui.randomThemeNameTxt = &name;
  ui.randomThemeIconImg = &icon;
  ui.countdownImg = &digit;
  Register(ui, UIType::RandomTheme, panel.object);

  // Its own entry, over the roulette's veil: shown when the theme has been drawn.
  kit::ButtonParts change = kit::PillButton(hud, "SwitchThemeBtn", "New theme", kit::Role::Ad, kSwitchSize);
  kit::Place(change.object, {0.5f, 0.5f}, {0, -720});
  out.swicthTheme = &change.button;
  Register(ui, UIType::SwitchThemeBtn, change.object);
}

}  // namespace scenes::round
