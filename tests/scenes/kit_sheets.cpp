/*
 * Builds three UI trees under a canvas root: the contact sheet, the HUD and the results. Each
 * builder lays the backdrop first, makes kit widgets under a root of its own, places them, and
 * fills a Sheet with that root, the widgets to compare for overlap and the colour probes. The
 * Sheet holds plain pointers into the scene, so it is good only while those objects live. Probes
 * are stored relative to an object's rect, which lets one Sheet be checked again after each new
 * window size.
 */
#include "scenes/kit_sheets.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_system.h"

using namespace scenes::kit;

namespace {

// A probe on a shape's face: inside its rim, off its label, at `fraction` of its rect.
ColourProbe Face(const char* what, engine::SceneObject& o, glm::vec2 fraction, glm::vec4 colour) {
  return {what, &o, fraction, {0, 0}, colour};
}

// Just inside the rim at the left end, half way up, where no label reaches.
ColourProbe Left(const char* what, engine::SceneObject& o, glm::vec4 colour) {
  // The offset is added in the object's own units after the fraction is applied, so the probe
  // keeps its distance from the edge whatever the width of the shape.
  return {what, &o, {0, 0.5f}, {size::kRim + 12, 0}, colour};
}

}  // namespace

void Backdrop(engine::SceneObject& canvasRoot) {
  engine::SceneObject& wall = Stretched("Backdrop", canvasRoot);
  wall.AddComponent<engine::UiImage>().color = engine::Rgb(0xf3e6fb);
  // Twenty stripes, 70 wide and 140 apart: i = -4 gives x = -1400 and i = 15 gives x = 1260. That
  // reaches well past the 1080 reference width, so wider windows show stripes too.
  for (int i = -4; i < 16; ++i) {
    engine::SceneObject& stripe = engine::CreateUiObject("Stripe", &wall);
    auto& rt = RectOf(stripe);
    rt.anchorMin = {0.5f, 0};
    rt.anchorMax = {0.5f, 1};
    rt.sizeDelta = {70, 0};
    rt.anchoredPosition = {static_cast<float>(i - 6) * 140, 0};
    stripe.AddComponent<engine::UiImage>().color = engine::Rgb(0xe2cdf6);
  }
  engine::SceneObject& floor = Stretched("Floor", wall);
  auto& frt = RectOf(floor);
  // Pulling the top anchor down to 0.42 keeps the floor on the lower 42% of the wall at any window
  // height.
  frt.anchorMax = {1, 0.42f};
  floor.AddComponent<engine::UiImage>().color = engine::Rgb(0xffe3ec);
  // The backdrop fills the canvas, so its graphics must not take touches meant for the controls.
  // This loop handles the wall's own graphics, the search below those of the stripes and the
  // floor.
  for (auto& c : wall.Components())
    if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->touchable = false;
  std::vector<engine::Graphic*> all;
  wall.GetComponentsInChildren(all);
  for (engine::Graphic* g : all) g->touchable = false;
}

Sheet ContactSheet(engine::SceneObject& canvasRoot) {
  Backdrop(canvasRoot);
  // The sheet is the reference rect, centred: wider or taller windows show more around it.
  engine::SceneObject& sheet = Box("Sheet", canvasRoot, {1080, 1920});
  Sheet out{&sheet, {}};
  // Turns a point measured from the sheet's top left corner, y down, into an offset from its top
  // centre, y up: top(190, 40) gives (-350, -40). It fits only the {0.5f, 1} anchor used with it
  // here.
  const auto top = [](float x, float y) { return glm::vec2(x - 540, -y); };

  Counter gold = CounterPill(sheet, "goldCounter", "coin", "500");
  Place(gold.object, {0.5f, 1}, top(40 + 150, 40));
  Counter stars = CounterPill(sheet, "starCounter", "star", "24");
  Place(stars.object, {0.5f, 1}, top(40 + 150, 156));
  Label timer = TimerPill(sheet, "timer", "02:41");
  Place(timer.object, {0.5f, 1}, top(540, 34));
  Label theme = LabelChip(sheet, "theme", "Garden Party");
  Place(theme.object, {0.5f, 1}, top(540, 180));
  ToastParts toast = Toast(sheet, "toast", "New look!");
  Place(toast.object, {0.5f, 1}, top(880, 60));
  out.probes.push_back(Face("counter pill is plum", gold.object, {0.9f, 0.5f}, colour::kPlum));
  out.probes.push_back(Face("coin's middle is gold", gold.icon.Owner(), {0.5f, 0.5f}, engine::Rgb(0xffe27a)));
  out.probes.push_back(Left("timer is pink", timer.object, colour::kPink));
  out.probes.push_back(Left("chip is white", theme.object, colour::kWhite));

  const Role roles[] = {Role::Lead, Role::Confirm, Role::Ad, Role::Title};
  const char* names[] = {"showBtn", "continueBtn", "watchBtn", "dressBtn"};
  const char* labels[] = {"Show time!", "Continue", "Watch", "Dress up"};
  const char* what[] = {"lead button is pink", "confirm button is mint", "ad button is sky", "title button is violet"};
  // The four arrays are read by the same index, so their order must agree. The buttons form two
  // columns and two rows: i = 3 lands at x = 790, y = 300 + 176 * 1 = 476.
  for (int i = 0; i < 4; ++i) {
    ButtonParts b = PillButton(sheet, names[i], labels[i], roles[i]);
    Place(b.object, {0.5f, 1}, top(i % 2 == 0 ? 290 : 790, 300 + 176 * (i / 2)));
    out.probes.push_back(Left(what[i], b.object, ColoursOf(roles[i]).face));
  }

  IconButtonParts outfit = IconButton(sheet, "outfitBtn", "outfit", "Outfit");
  Place(outfit.object, {0.5f, 1}, top(150, 672));
  out.probes.push_back(Face("icon button is violet", outfit.object, {0.1f, 0.5f}, colour::kViolet));
  BoostParts boost = BoostButton(sheet, "boostBtn");
  Place(boost.object, {0.5f, 1}, top(380, 690));
  out.probes.push_back(Face("boost button is mint", boost.object, {0.12f, 0.2f}, colour::kMint));
  out.probes.push_back(Face("ad badge is sky", boost.badge, {0.25f, 0.3f}, colour::kSky));
  CloseParts close = CloseButton(sheet, "closeBtn");
  Place(close.object, {0.5f, 1}, top(600, 700));
  out.probes.push_back(Face("close button is pink", close.object, {0.3f, 0.5f}, colour::kPink));
  Place(AdBadge(sheet, "adBadge"), {0.5f, 1}, top(770, 722));
  Counter price = PriceTag(sheet, "priceTag", "250");
  Place(price.object, {0.5f, 1}, top(950, 716));

  PanelParts panel = Panel(sheet, "results", "Results", {920, 556}, false);
  Place(panel.card, {0.5f, 1}, top(540, 1000));
  out.probes.push_back(Face("panel is paper", panel.card, {0.04f, 0.1f}, colour::kPaper));
  // The title is a text inside its banner, so the probe goes to the text's parent. Another object
  // put between the two would move the probe onto that.
  out.probes.push_back(Left("title banner is violet", *panel.title.Owner().Parent(), colour::kViolet));
  // The final true marks the player's own row, the one probed for gold below; the other two rows
  // leave it at its default.
  RowParts you = ListRow(panel.body, "row1", 1, "You", 34, 300, true);
  ListRow(panel.body, "row2", 2, "Mika", 29, 150);
  ListRow(panel.body, "row3", 3, "Juno", 26, 100);
  out.probes.push_back(Face("player's row is gold", you.object, {0.2f, 0.5f}, colour::kRowGold));

  SwitchParts musicOn = Switch(sheet, "musicSwitch", true);
  Place(musicOn.object, {0.5f, 1}, top(140, 1620));
  SwitchParts soundOff = Switch(sheet, "soundSwitch", false);
  Place(soundOff.object, {0.5f, 1}, top(380, 1620));
  // The knob changes sides with the state, so the two switches are probed at opposite ends, each
  // on bare track.
  out.probes.push_back(Face("switch on is mint", musicOn.object, {0.15f, 0.5f}, colour::kMint));
  out.probes.push_back(Face("switch off is lilac", soundOff.object, {0.85f, 0.5f}, colour::kOff));
  SliderParts volume = VolumeSlider(sheet, "volumeSlider", 0.6f);
  Place(volume.object, {0.5f, 1}, top(330, 1780));
  // At a value of 0.6 the fill covers the point at 0.2; a start value below that would leave the
  // probe on the empty track.
  out.probes.push_back(Face("slider fill is pink", volume.object, {0.2f, 0.5f}, colour::kPink));
  StickParts stick = Stick(sheet, "stick");
  Place(stick.object, {0.5f, 1}, top(870, 1590));
  out.probes.push_back(Face("stick knob is white", stick.knob, {0.5f, 0.5f}, colour::kWhite));
  // Runs after everything is placed, so each direct child of the sheet is listed. The panel is
  // entered by its card, the part that was placed.
  for (engine::SceneObject* child : sheet.Children())
    out.widgets.push_back(child == &panel.object ? &panel.card : child);
  return out;
}

// Unlike the contact sheet's fixed block, these widgets hang on the screen's corners, edges and
// centre, so they move apart or together as the window changes shape. Offsets from an edge point
// inward: negative x from the right, negative y from the top.
Sheet HudScreen(engine::SceneObject& canvasRoot) {
  Backdrop(canvasRoot);
  engine::SceneObject& hud = Stretched("Hud", canvasRoot);
  Sheet out{&hud, {}};
  Counter gold = CounterPill(hud, "goldCounter", "coin", "500");
  Place(gold.object, {0, 1}, {24, -30});
  Counter stars = CounterPill(hud, "starCounter", "star", "24");
  Place(stars.object, {0, 1}, {24, -146});
  Label timer = TimerPill(hud, "timer", "02:41");
  Place(timer.object, {0.5f, 1}, {0, -34});
  Label theme = LabelChip(hud, "theme", "Garden Party");
  Place(theme.object, {0.5f, 1}, {0, -180});
  IconButtonParts outfit = IconButton(hud, "outfitBtn", "outfit", "Outfit");
  Place(outfit.object, {1, 1}, {-30, -330});
  BoostParts boost = BoostButton(hud, "boostBtn");
  Place(boost.object, {1, 1}, {-30, -630});
  Counter price = PriceTag(hud, "priceTag", "250");
  Place(price.object, {0.5f, 0.5f}, {220, -160});
  Place(AdBadge(hud, "adBadge"), {0.5f, 0.5f}, {-300, -170});
  StickParts stick = Stick(hud, "stick");
  Place(stick.object, {0, 0}, {80, 160});
  ButtonParts show = PillButton(hud, "showBtn", "Show time!", Role::Lead, {400, 130});
  Place(show.object, {1, 0}, {-40, 200});
  out.probes.push_back(Left("show time is pink", show.object, colour::kPink));
  for (engine::SceneObject* child : hud.Children()) out.widgets.push_back(child);
  return out;
}

Sheet ResultsScreen(engine::SceneObject& canvasRoot) {
  Backdrop(canvasRoot);
  engine::SceneObject& screen = Stretched("Results", canvasRoot);
  Sheet out{&screen, {}};
  PanelParts panel = Panel(screen, "resultsPanel", "Results", {920, 970});
  Place(panel.card, {0.5f, 0.5f}, {0, 60});
  const char* who[] = {"You", "Mika", "Juno", "Posy", "Remy", "Bea"};
  const int stars6[] = {34, 29, 26, 21, 17, 12}, coins6[] = {300, 150, 100, 50, 20, 10};
  // Rank and row name count from 1 while the arrays count from 0: i = 2 makes "row3", rank 3, Juno
  // with 26 stars and 100 coins. Only the first row is the player's.
  for (int i = 0; i < 6; ++i) ListRow(panel.body, "row" + std::to_string(i + 1), i + 1, who[i], stars6[i], coins6[i], i == 0);
  // The button is a child of the panel's object, not of the card. Inside the card it would count
  // towards the card's drawn area, and the two would be reported as overlapping.
  ButtonParts next = PillButton(panel.object, "continueBtn", "Continue", Role::Confirm, {480, 136});
  Place(next.object, {0.5f, 0.5f}, {0, -630});
  // The counters stay bright over the veil.
  Counter gold = CounterPill(screen, "goldCounter", "coin", "500");
  Place(gold.object, {0, 1}, {24, -30});
  Counter stars = CounterPill(screen, "starCounter", "star", "24");
  Place(stars.object, {0, 1}, {24, -146});
  // Listed by hand because the screen's direct children would not do: the continue button sits a
  // level deeper, and the panel has to be entered by its card.
  out.widgets = {&panel.card, &next.object, &gold.object, &stars.object};
  out.probes.push_back(Left("continue is mint", next.object, colour::kMint));
  out.probes.push_back(Face("panel is paper", panel.card, {0.04f, 0.1f}, colour::kPaper));
  return out;
}
