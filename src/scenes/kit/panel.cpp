/*
 * Assembles panels and result rows from the kit's boxes, shapes, labels and icons. Panel nests a
 * card in a stretched root, then gives the card a body for content and a title banner. ListRow
 * places its parts at fixed distances from the row's two ends and lets the name take up the slack.
 * Both return references into the objects they create, good only while those objects live.
 */
#include "scenes/kit/panel.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/kit/parts.h"

namespace scenes::kit {
namespace {

constexpr float kBannerHeight = 136;
constexpr float kRowHeight = 112;

// Fourth and below share the default colour, as would zero or a negative place.
glm::vec4 PlaceColour(int place) {
  switch (place) {
    case 1:
      return colour::kPlaceFirst;
    case 2:
      return colour::kPlaceSecond;
    case 3:
      return colour::kPlaceThird;
    default:
      return colour::kPlaceOther;
  }
}

}  // namespace

PanelParts Panel(engine::SceneObject& parent, std::string name, std::string title, glm::vec2 size, bool dim) {
  engine::SceneObject& root = Stretched(std::move(name), parent);
  auto& fade = root.AddComponent<engine::FadeGroup>();
  // The veil sits on the root itself, so the card, being a child, is drawn over it.
  if (dim) root.AddComponent<engine::UiImage>().color = colour::kDim;
  engine::SceneObject& card = Box("Card", root, size);
  ShapeStyle paper;
  paper.face = colour::kPaper;
  paper.lip = colour::kPaperLip;
  paper.radius = 64;
  paper.rim = 12;
  paper.lipHeight = 18;
  AddShape(card, paper);
  // The top inset is 120: the 68 of the banner that hangs inside the card, plus a gap of 52. In
  // the default 920 x 1080 card the body is 832 x 908.
  engine::SceneObject& body = Stretched("Body", card, 44, 52, 44, kBannerHeight / 2 + 52);
  auto& column = body.AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Vertical);
  column.spacing = {0, 22};
  column.alignment = {0.5f, 1};
  column.controlCrossSize = true;
  // A 920 wide card gets the full 600 banner and a 700 wide one gets 500. The card must be wider
  // than 200 for the banner to have any width.
  engine::SceneObject& banner = Box("Title", card, {std::min(600.f, size.x - 200), kBannerHeight}, {0.5f, 1}, {0, 0});
  // Box leaves the pivot at the anchor, which would hang the banner wholly below the card's top
  // edge. A centred pivot puts half of it above.
  RectOf(banner).pivot = {0.5f, 0.5f};
  AddShape(banner, RoleShape(Role::Title, 48));
  LabelStyle heading;
  heading.size = size::kTitleText;
  engine::Text& text = AddLabel(banner, "Text", std::move(title), heading);
  RectOf(text.Owner()).Stretch(30, 6, 30, 0);
  return {root, card, body, text, fade};
}

RowParts ListRow(engine::SceneObject& parent, std::string name, int place, std::string who, int stars, int coins,
                 bool player) {
  engine::SceneObject& root = Box(std::move(name), parent, {840, kRowHeight});
  ShapeStyle row;
  row.face = player ? colour::kRowGold : colour::kRow;
  row.lip = player ? colour::kRowGoldLip : colour::kRowLip;
  row.radius = 32;
  row.rim = 5;
  row.lipHeight = 8;
  AddShape(root, row).touchable = false;

  engine::SceneObject& disc = Box("Place", root, {80, 80}, {0, 0.5f}, {62, 0});
  ShapeStyle badge;
  badge.face = PlaceColour(place);
  // Half the box's side, which makes the badge a circle. The style's lip colour is still the
  // default pink, and the zero lip height below keeps it from showing.
  badge.radius = 40;
  badge.rim = 5;
  badge.lipHeight = 0;
  AddShape(disc, badge).touchable = false;
  LabelStyle number;
  number.size = 44;
  number.outline = size::kOutlineSmall;
  engine::Text& placeText = AddLabel(disc, "Text", std::to_string(place), number);

  LabelStyle ink;
  ink.size = size::kBodyText;
  ink.colour = colour::kPlum;
  ink.outline = 0;
  engine::Text& nameText = AddLabel(root, "Name", std::move(who), ink);
  // In a row 832 wide these insets leave the name 272, and a longer name shrinks to fit.
  RectOf(nameText.Owner()).Stretch(120, 0, 440, 0);

  // The two scores, each an icon with its number after it, measured from the right end.
  ink.size = size::kNumberText;
  // The name label has already copied its style, so changing ink here affects only the scores,
  // which read it by reference.
  ink.alignment = {0, 0.5f};
  auto score = [&](const char* label, const char* icon, int value, float iconFromRight) -> engine::Text& {
    AddIcon(root, icon, {66, 66}, {1, 0.5f}, {-iconFromRight, 0}).Owner().SetName(std::string(label) + "Icon");
    constexpr float kWidth = 112;
    // The box is placed by its right end, so adding kWidth puts its left end 42 after the icon's
    // offset point. For the stars it runs from 350 to 238 short of the row's right end.
    engine::SceneObject& box = Box(label, root, {kWidth, kRowHeight}, {1, 0.5f}, {-iconFromRight + 42 + kWidth, 0});
    return AddLabel(box, "Text", std::to_string(value), ink);
  };
  engine::Text& starText = score("Stars", "star", stars, 392);
  engine::Text& coinText = score("Coins", "coin", coins, 190);
  return {root, placeText, nameText, starText, coinText};
}

}  // namespace scenes::kit
