/*
 * Builds one worn-item tile as a tree of boxes and stores each part in the ItemUsing on its root.
 * The frame, the card and the take-off button are siblings under that root, while the icon and the
 * star badge sit on the card. A grade is the same index in the card colours and in the star rows,
 * so the two lists must keep one order.
 */
#include "scenes/salon/station_worn_tile.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "salon/stations/item_using.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

constexpr float kFrame = 14;  // how far the selection frame shows round the card
constexpr float kIcon = 150;
constexpr glm::vec2 kStarsSize{150, 50};
constexpr float kStar = 40;
constexpr glm::vec2 kTakeOffAt{22, 22};  // over the top right corner

// Meh, nice, perfect.
const ItemUsing::GradeColours kGrades[] = {
    {kit::colour::kRow, kit::colour::kRowLip},
    {engine::Rgb(0xc6f3e4), engine::Rgb(0x86d9bf)},
    {kit::colour::kRowGold, kit::colour::kRowGoldLip},
};

// Three stars take 3 * 40 + 2 * 2 = 124 of the badge's width of 150, so there is little room for a
// larger kStar or spacing.
engine::SceneObject& Stars(engine::SceneObject& parent, int count) {
  engine::SceneObject& row = kit::Stretched("stars" + std::to_string(count), parent, 8, 0, 8, 0);
  auto& line = row.AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Horizontal);
  line.alignment = {0.5f, 0.5f};
  line.spacing = {2, 0};
  for (int i = 0; i < count; ++i) kit::AddIcon(row, "star", {kStar, kStar});
  return row;
}

}  // namespace

ItemUsing& BuildWornTile(engine::SceneObject& parent) {
  engine::SceneObject& tile = kit::Box("row", parent, {kWornTileSide, kWornTileSide});
  auto& row = tile.AddComponent<ItemUsing>();

  // 200 + 2 * 14 = 228 a side; the radius grows by the same 14, to 54, so the rounded corners stay
  // parallel to the card's 40.
  engine::SceneObject& frame = kit::Box("outLine", tile, glm::vec2(kWornTileSide + 2 * kFrame));
  kit::ShapeStyle pink = kit::RoleShape(kit::Role::Lead, 40 + kFrame);
  pink.lipHeight = 0;
  kit::AddShape(frame, pink).touchable = false;
  row.outLine = &frame;

  engine::SceneObject& card = kit::Box("selectBtn", tile, {kWornTileSide, kWornTileSide});
  kit::ShapeStyle look;
  look.face = kGrades[0].face;
  look.lip = kGrades[0].lip;
  look.radius = 40;
  row.itemBG = &kit::AddShape(card, look);
  for (int g = 0; g < 3; ++g) row.itemBgSpr[std::size_t(g)] = kGrades[g];
  row.selectBtn = &card.AddComponent<engine::Button>();

  engine::SceneObject& icon = kit::Box("icon", card, {kIcon, kIcon}, {0.5f, 0.5f}, {0, 14});
  auto& picture = icon.AddComponent<engine::UiImage>();
  picture.preserveAspect = true;
  picture.touchable = false;
  row.iconImg = &picture;

  engine::SceneObject& badge = kit::Box("rvIcon", card, kStarsSize, {0.5f, 0}, {0, -10});
  kit::ShapeStyle plum;
  plum.face = kit::colour::kPlum;
  plum.lip = kit::colour::kPlumLip;
  plum.radius = kStarsSize.y / 2;
  plum.rim = 4;
  plum.lipHeight = 0;
  kit::AddShape(badge, plum).touchable = false;
  row.rvIconImg = &badge;
  // Index g holds g + 1 stars. The three rows share the badge's area and none is hidden here, so
  // choosing the one to show is left to the ItemUsing.
  for (int g = 0; g < 3; ++g) row.rvIconSpr[std::size_t(g)] = &Stars(badge, g + 1);

  kit::CloseParts off = kit::CloseButton(tile, "unequipBtn");
  kit::Place(off.object, {1, 1}, kTakeOffAt);
  row.unequipBtn = &off.button;
  return row;
}

}  // namespace scenes
