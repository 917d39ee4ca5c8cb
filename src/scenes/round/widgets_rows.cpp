/*
 * Builds the object trees of two kinds of list row and wires their pieces into a component on the
 * row's root. Each builder lays the row's face first, then the pieces that stand on it, and adds
 * the component last, when all that it points at exists. Only the place number gets its final text
 * here; the other texts start empty or at "0" until someone fills them.
 */
#include "scenes/round/widgets_rows.h"

#include "scenes/kit/kit.h"
#include "scenes/round/widgets_result_table.h"

namespace scenes::round {
namespace {

// Taking the height from the table's measures keeps the rows in step with CardHeight; the width
// leaves 80 of the card's 920 for the two side margins.
constexpr float kRowHeight = table::kRowHeight, kRowWidth = 840;

// A place outside 1 to 3, zero and negatives included, gets the shared default colour.
glm::vec4 PlaceColour(int place) {
  switch (place) {
    case 1:
      return kit::colour::kPlaceFirst;
    case 2:
      return kit::colour::kPlaceSecond;
    case 3:
      return kit::colour::kPlaceThird;
    default:
      return kit::colour::kPlaceOther;
  }
}

void RowFace(engine::SceneObject& o, glm::vec4 face, glm::vec4 lip) {
  kit::ShapeStyle row;
  row.face = face;
  row.lip = lip;
  row.radius = 32;
  row.rim = 5;
  row.lipHeight = 8;
  kit::AddShape(o, row).touchable = false;
}

kit::LabelStyle Ink(float size, glm::vec2 alignment = {0.5f, 0.5f}) {
  kit::LabelStyle ink;
  ink.size = size;
  ink.colour = kit::colour::kPlum;
  ink.outline = 0;
  ink.alignment = alignment;
  return ink;
}

}  // namespace

ResultsRow& ResultRow(engine::SceneObject& parent, std::string name, int place) {
  engine::SceneObject& root = kit::Box(std::move(name), parent, {kRowWidth, kRowHeight});
  RowFace(root, kit::colour::kRow, kit::colour::kRowLip);
  // Made before the disc and the texts so that it covers the plain face but not them. It starts
  // inactive, so a row looks ordinary until its userOutLine is switched on.
  engine::SceneObject& gold = kit::Stretched("userOutLine", root);
  RowFace(gold, kit::colour::kRowGold, kit::colour::kRowGoldLip);
  gold.SetActive(false);

  engine::SceneObject& disc = kit::Box("Place", root, {72, 72}, {0, 0.5f}, {22, 0});
  kit::ShapeStyle badge;
  badge.face = PlaceColour(place);
  // Half of the disc's 72, which rounds the square box into a circle.
  badge.radius = 36;
  badge.rim = 5;
  badge.lipHeight = 0;
  kit::AddShape(disc, badge).touchable = false;
  kit::LabelStyle number;
  number.size = 44;
  number.outline = kit::size::kOutlineSmall;
  engine::Text& placeText = kit::AddLabel(disc, "Text", std::to_string(place), number);

  engine::Text& nameText = kit::AddLabel(root, "Name", "", Ink(kit::size::kBodyText));
  // Between the place disc (22 to 94) and the star icon (its right edge 400 from the row's):
  // a long name shrinks rather than run under either.
  kit::RectOf(nameText.Owner()).Stretch(108, 0, 470, 0);

  // Adds an icon and its number, both measured from the row's right edge. For the stars (400) the
  // icon spans 462 to 400 from that edge and the number's box 358 to 234, a gap of 42; for the
  // coins (198) the box ends 32 short of the edge.
  auto score = [&](const char* label, const char* icon, float iconFromRight) -> engine::Text& {
    kit::AddIcon(root, icon, {62, 62}, {1, 0.5f}, {-iconFromRight, 0}).Owner().SetName(std::string(label) + "Icon");
    constexpr float kWidth = 124;
    engine::SceneObject& box = kit::Box(label, root, {kWidth, kRowHeight}, {1, 0.5f}, {-iconFromRight + 42 + kWidth, 0});
    return kit::AddLabel(box, "Text", "0", Ink(kit::size::kNumberText, {0, 0.5f}));
  };
  engine::Text& starText = score("Stars", "star", 400);
  engine::Text& coinText = score("Coins", "coin", 198);

  auto& row = root.AddComponent<ResultsRow>();
  row.place = &placeText;
  row.player = &nameText;
  row.star = &starText;
  row.gold = &coinText;
  row.userOutLine = &gold;
  return row;
}

RankItem& RankRow(engine::SceneObject& parent, std::string name) {
  constexpr float kRankRowHeight = 100;  // ten of them fit the panel above the banner ad
  engine::SceneObject& root = kit::Box(std::move(name), parent, {kRowWidth, kRankRowHeight});
  RowFace(root, kit::colour::kRow, kit::colour::kRowLip);
  // The star spans 62 to 138 from the left and the chip 124 to 354, so the two overlap by 14. The
  // title starts at 370, clear of the chip; moving one means checking the others.
  kit::IconGraphic& star = kit::AddIcon(root, "star", {76, 76}, {0, 0.5f}, {62, 2});
  engine::SceneObject& chip = kit::Box("Stars", root, {230, 76}, {0, 0.5f}, {124, 0});
  kit::ShapeStyle pill = kit::RoleShape(kit::Role::Title, 40);
  pill.rim = 5;
  pill.lipHeight = 6;
  engine::RoundedRect& chipFace = kit::AddShape(chip, pill);
  chipFace.touchable = false;
  kit::LabelStyle range;
  range.size = 44;
  range.outline = kit::size::kOutlineSmall;
  engine::Text& rangeText = kit::AddLabel(chip, "Text", "", range);
  kit::RectOf(rangeText.Owner()).Stretch(14, 2, 14, 0);

  kit::LabelStyle title;
  title.size = kit::size::kBodyText;
  title.outline = kit::size::kOutlineSmall;
  title.alignment = {0, 0.5f};
  engine::Text& titleText = kit::AddLabel(root, "Title", "", title);
  kit::RectOf(titleText.Owner()).Stretch(370, 0, 30, 0);

  auto& item = root.AddComponent<RankItem>();
  item._starImage = &star;
  item._rankStarsImage = &chipFace;
  item._rankStars = &rangeText;
  item._rankTitle = &titleText;
  return item;
}

}  // namespace scenes::round
