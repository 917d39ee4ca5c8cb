// The dressing phase's offers. The stylist and the gold offer come up while the player dresses,
// so they sit low and leave her in view; the more-time offer comes when the clock has run out.
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_picture.h"

namespace scenes::round {
namespace {

// With its bottom at kBottomClear, the card covers 190 to 660 up the screen; a taller card hides
// more of the player while she dresses.
constexpr glm::vec2 kLowCard{1000, 470};
constexpr float kLowCardBottom = kBottomClear;
constexpr glm::vec2 kOfferButton{480, 136};

// A card at the bottom of the screen, no veil: the salon stays touchable around it.
kit::PanelParts LowCard(engine::SceneObject& hud, const char* name, const char* title, UIManager& ui, UIType type) {
  // Every low card starts hidden, since Register gets no `shown` here. The close button is handed
  // on only through the entry's hideBtn list, not through RoundScreens.
  kit::PanelParts panel = kit::Panel(hud, name, title, kLowCard, false);
  kit::Place(panel.card, {0.5f, 0}, {0, kLowCardBottom});
  kit::CloseParts close = kit::CloseButton(panel.card, "closeBtn");
  kit::Place(close.object, {1, 1}, {-6, 6});
  Register(ui, type, panel.object).hideBtn.push_back(&close.button);
  return panel;
}

// The card's body as a picture on the left and words over a button on the right.
engine::SceneObject& RightColumn(kit::PanelParts& panel) {
  // Hung from the card rather than the body, so a layout group on the body can't move it. It runs
  // from x 340 to 960 of the card's 1000, which leaves 50 beside the stylist's picture (60 to
  // 290). Of its 300 height the button takes 10 to 146 and the words 160 to 300, so neither has
  // much room to grow.
  engine::SceneObject& column = kit::Box("Column", panel.card, {620, 300}, {1, 0}, {-40, 44});
  return column;
}

void BuildStylist(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::PanelParts panel = LowCard(hud, "Stylist", "Stylist", ui, UIType::Stylist);
  AddPicture(panel.card, "Wand", "art/ui/stylist", {230, 230}, {0, 0}, {60, 70});
  engine::SceneObject& column = RightColumn(panel);
  kit::AddLabel(kit::Box("Words", column, {620, 140}, {0.5f, 1}), "Text", "Stuck? Let our stylist\npick a look for you!",
                InkText(kit::size::kBodyText));
  kit::ButtonParts go = kit::PillButton(column, "stylistBtn2", "Style me", kit::Role::Ad, kOfferButton);
  kit::Place(go.object, {0.5f, 0}, {0, 10});
  // The shade is a child of the button, inset by 6, so it draws over the button's face and moves
  // with it.
  engine::SceneObject& shade = kit::Stretched("stylistCoutdown", go.object, 6, 6, 6, 6);
  auto& fill = shade.AddComponent<engine::UiImage>();
  fill.type = engine::UiImage::Type::Filled;
  fill.fill = engine::UiImage::Fill::Horizontal;
  // Empty at first, so the button looks ready; a larger amount dims more of its width.
  fill.fillAmount = 0;
  fill.color = kit::colour::kDim;
  // Without this the shade, lying on top, would take the taps meant for the button.
  fill.touchable = false;
  out.stylistBtn2 = &go.button;
  out.stylistCoutdown = &fill;
}

void BuildGetGold(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::PanelParts panel = LowCard(hud, "GetGold", "Need gold?", ui, UIType::GetGold);
  kit::AddIcon(panel.card, "coin", {200, 200}, {0, 0}, {160, 210});
  engine::SceneObject& amount = kit::Box("Amount", panel.card, {260, 90}, {0, 0}, {160, 80});
  kit::LabelStyle gold = BoldText(72);
  gold.colour = kit::colour::kGold;
  // The 500 here, in the words and on the button is plain text that sets no payout; change all
  // three together.
  kit::AddLabel(amount, "Text", "500", gold);
  engine::SceneObject& column = RightColumn(panel);
  kit::AddLabel(kit::Box("Words", column, {620, 140}, {0.5f, 1}), "Text", "Watch a short ad\nfor 500 gold!",
                InkText(kit::size::kBodyText));
  kit::ButtonParts get = kit::PillButton(column, "watchAdsGetGoldBtn", "Get 500", kit::Role::Ad, kOfferButton);
  kit::Place(get.object, {0.5f, 0}, {0, 10});
  out.watchAdsGetGoldBtn = &get.button;
}

void BuildGetMoreTime(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  // Unlike the low cards this panel keeps its veil, as the last argument isn't false.
  kit::PanelParts panel = kit::Panel(hud, "GetMoreTime", "Time's up!", {900, 820});
  kit::Place(panel.card, {0.5f, 0.5f}, {0, 80});
  engine::SceneObject& big = kit::Box("Plus", panel.body, {800, 200});
  kit::LabelStyle plus = BoldText(170);
  plus.colour = kit::colour::kMint;
  plus.outline = 10;
  kit::AddLabel(big, "Text", "+60s", plus);
  kit::AddLabel(kit::Box("Words", panel.body, {800, 110}), "Text", "Not done yet? Get a minute more!",
                InkText(kit::size::kBodyText));
  kit::ButtonParts more = kit::PillButton(panel.card, "getMoreTimeBtn2", "More time", kit::Role::Ad, {560, 140});
  kit::Place(more.object, {0.5f, 0}, {0, 70});
  // A child of the panel, not the card, so it stands below it: the card's bottom is at 80 - 410 =
  // -330 from the middle and this button's top at -440 + 68 = -372, a gap of 42.
  kit::ButtonParts ready = kit::PillButton(panel.object, "noGetMoreTimeBtn", "I'm ready!", kit::Role::Confirm, {460, 136});
  kit::Place(ready.object, {0.5f, 0.5f}, {0, -440});
  out.countdown.getMoreTimeBtn2 = &more.button;
  out.countdown.noGetMoreTimeBtn = &ready.button;
  // Only the refusal is in hideBtn; "More time" is not, so a tap on it doesn't close the panel
  // through this list.
  Register(ui, UIType::GetMoreTime, panel.object).hideBtn.push_back(&ready.button);
}

}  // namespace

// Later siblings draw over earlier ones, so the more-time veil, built last, covers a low card
// still open.
void BuildPopups(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  BuildStylist(hud, ui, out);
  BuildGetGold(hud, ui, out);
  BuildGetMoreTime(hud, ui, out);
}

}  // namespace scenes::round
