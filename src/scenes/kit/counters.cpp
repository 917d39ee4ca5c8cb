/*
 * Builds the small value displays: icon counters, the timer and the label chip. Counters and price
 * tags share one builder that multiplies its measures by a scale, so their proportions stay alike.
 * The chip alone takes its width from its text, which is why its text is set through a function of
 * its own. The shapes are not touchable, so these displays do not take presses through them.
 */
#include "scenes/kit/counters.h"

#include <algorithm>

#include "scenes/kit/parts.h"

namespace scenes::kit {
namespace {

// The counter at scale `k` of the HUD's (1 for the HUD, less for price tags).
Counter MakeCounter(engine::SceneObject& parent, std::string name, std::string icon, std::string value, float k) {
  // Scale 1 gives a disc of 100, a pill 74 high and a width of 300; the price tag's 0.78 gives 78,
  // 57.72 and 234.
  const float disc = 100 * k, height = 74 * k, width = 300 * k;
  engine::SceneObject& root = Box(std::move(name), parent, {width, disc});
  engine::SceneObject& pill = Box("Pill", root, {width - disc / 2, height}, {1, 0.5f});
  ShapeStyle style;
  style.face = colour::kPlum;
  style.lip = colour::kPlumLip;
  style.radius = height / 2;
  style.rim = 5 * k;
  style.lipHeight = 8 * k;
  AddShape(pill, style).touchable = false;
  LabelStyle number;
  // The text does not shrink below kMinText: at 0.78 the scaled size would be 35.88, and the
  // larger of the two is used.
  number.size = std::max(46 * k, size::kMinText);
  number.outline = 0;
  engine::Text& text = AddLabel(pill, "Value", std::move(value), number);
  // The number sits in the part of the pill that the disc leaves free.
  RectOf(text.Owner()).Stretch(disc / 2 + 6 * k, 0, 18 * k, 0);
  // Added after the pill, so the icon lies over the pill's end.
  IconGraphic& picture = AddIcon(root, std::move(icon), {disc, disc}, {0, 0.5f}, {disc / 2, 0});
  return {root, text, picture};
}

}  // namespace

Counter CounterPill(engine::SceneObject& parent, std::string name, std::string icon, std::string value) {
  return MakeCounter(parent, std::move(name), std::move(icon), std::move(value), 1);
}

Counter PriceTag(engine::SceneObject& parent, std::string name, std::string price) {
  return MakeCounter(parent, std::move(name), "coin", std::move(price), 0.78f);
}

Label TimerPill(engine::SceneObject& parent, std::string name, std::string text) {
  engine::SceneObject& root = Box(std::move(name), parent, {310, 116});
  ShapeStyle style = RoleShape(Role::Lead, 42);
  style.lipHeight = 10;
  AddShape(root, style).touchable = false;
  LabelStyle big;
  big.size = 84;
  engine::Text& label = AddLabel(root, "Text", std::move(text), big);
  RectOf(label.Owner()).Stretch(20, 4, 20, 0);
  return {root, label};
}

Label LabelChip(engine::SceneObject& parent, std::string name, std::string text) {
  engine::SceneObject& root = Box(std::move(name), parent, {320, 84});
  ShapeStyle style;
  style.face = colour::kWhite;
  style.lip = colour::kPaperLip;
  style.radius = 42;
  style.rim = 0;
  style.lipHeight = 8;
  AddShape(root, style).touchable = false;
  LabelStyle ink;
  ink.size = 46;
  ink.colour = colour::kPlum;
  ink.outline = 0;
  // The chip grows to fit its words, so shrinking the words to fit the chip would work against it.
  ink.shrinkToFit = false;
  // Starts empty, so that the first text goes through SetChipText and gets its width like later
  // ones.
  engine::Text& label = AddLabel(root, "Text", "", ink);
  Label chip{root, label};
  SetChipText(chip, std::move(text));
  return chip;
}

// Use this for later changes too, as setting the text alone would keep the old width. A text 300
// wide gives a chip of 384; one of 100 would give 184 and is raised to 200.
void SetChipText(const Label& chip, std::string text) {
  chip.text.SetText(std::move(text));
  RectOf(chip.object).sizeDelta.x = std::max(200.f, chip.text.PreferredSize().x + 84);
}

}  // namespace scenes::kit
