// The room's HUD while the player dresses: the clock with its last-ten-seconds digit, the theme
// pill, "+60s" for an ad with its cool-down shade, the stylist for an ad and "Show time!". All
// of it keeps to the edges: the player stays in full view.
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_picture.h"
#include "scenes/round/widgets_theme_pill.h"

namespace scenes::round {
namespace {

constexpr glm::vec2 kClockAt{0, -40};     // from the top middle
constexpr glm::vec2 kThemeAt{0, -272};    // from the top middle, under the counters
constexpr glm::vec2 kWarningAt{0, -500};  // its centre, from the top middle
constexpr glm::vec2 kMoreTimeAt{-40, -610}, kStylistAt{-54, -840};  // from the top right
constexpr glm::vec2 kSkipAt{-48, kBottomClear + 20};  // from the bottom right
constexpr glm::vec2 kSkipSize{420, 136};
constexpr float kWarningText = 300;

// A see-through plum shade over a button, filled from the bottom (fill 0: none).
engine::UiImage& CoolDownShade(engine::SceneObject& button, const char* name) {
  engine::SceneObject& o = kit::Stretched(name, button, kit::size::kRim, kit::size::kRim, kit::size::kRim, kit::size::kRim);
  auto& shade = o.AddComponent<engine::UiImage>();
  shade.type = engine::UiImage::Type::Filled;
  shade.fill = engine::UiImage::Fill::Vertical;
  shade.fillOrigin = 0;
  shade.fillAmount = 0;
  shade.color = kit::colour::kDim;
  shade.touchable = false;
  return shade;
}

}  // namespace

void BuildRoomHud(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  CountdownRefs& cd = out.countdown;

  // The clock and its warning digit live in the Theme entry: both belong to the room sets.
  engine::SceneObject& top = kit::Stretched("Theme", hud);
  kit::Label clock = kit::TimerPill(top, "clock", "03:00");
  kit::Place(clock.object, {0.5f, 1}, kClockAt);
  clock.text.Owner().SetName("countdownText");
  cd.countdownText = &clock.text;
  cd.clockTrs = &clock.object;
  ThemePillParts theme = ThemePill(top, "themePill");
  kit::Place(theme.object, {0.5f, 1}, kThemeAt);
  ui.themeNameTxt = &theme.name;
  ui.themeIconImg = &theme.icon;

  engine::SceneObject& warning = kit::Box("warningCountdownTxt", top, {420, 360}, {0.5f, 1}, kWarningAt + glm::vec2(0, 180));
  kit::LabelStyle big = BoldText(kWarningText);
  big.colour = kit::colour::kPink;
  big.outline = 12;
  engine::Text& digit = kit::AddLabel(warning, "Text", "10", big);
  // The clock scales the digit's own object; at rest it is away.
  digit.Owner().GetTransform().SetLocalScale(glm::vec3(0));
  cd.warningCountdownTxt = &digit;
  Register(ui, UIType::Theme, top);

  kit::BoostParts more = kit::BoostButton(hud, "MoreTimeBtn", "+60s");
  kit::Place(more.object, {1, 1}, kMoreTimeAt);
  cd.getMoreTimeBtn = &more.button;
  cd.blur = &CoolDownShade(more.object, "blur");
  Register(ui, UIType::MoreTimeBtn, more.object);

  kit::IconButtonParts stylist = kit::IconButton(hud, "StylistBtn", "", "Stylist", kit::Role::Lead);
  AddPicture(stylist.object, "Wand", "art/ui/stylist", {124, 124}, {0.5f, 0.5f}, {0, 4});
  MarkAsAd(stylist.object);
  kit::Place(stylist.object, {1, 1}, kStylistAt);
  out.stylistBtn = &stylist.button;
  Register(ui, UIType::StylistBtn, stylist.object);

  kit::ButtonParts skip = kit::PillButton(hud, "SkipBtn", "Show time!", kit::Role::Lead, kSkipSize);
  kit::Place(skip.object, {1, 0}, kSkipAt);
  out.skipTimeBtn = &skip.button;
  Register(ui, UIType::SkipBtn, skip.object);
}

}  // namespace scenes::round
