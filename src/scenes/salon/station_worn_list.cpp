/*
 * Builds the outfit button and the card that lists what is worn: a scrolling grid, a close button
 * and a clean-up offer. CabinSystem sits on the panel and receives the grid's content, a function
 * that builds a tile and the offer. The button and the panel are separate entries in the UI
 * manager, and the panel's entry also names the buttons that show and hide it.
 */
#include "scenes/salon/station_worn_list.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/layout_group.h"
#include "salon/stations/cabin_system.h"
#include "salon/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/round/screens_parts.h"
#include "scenes/salon/station_worn_tile.h"

namespace scenes {
namespace {

// Four tiles and three gaps of 30 must fit the width, so kWornTileSide can be at most (1000 - 90)
// / 4 = 227.5, less any inset of the card's body.
constexpr glm::vec2 kCardSize{1000, 720};
constexpr float kCardFromBottom = round::kBottomClear;  // over the banner's strip
constexpr glm::vec2 kOutfitAt{-95, -400};  // from the top right, under the settings button
constexpr float kTileGap = 30;
constexpr int kColumns = 4;
constexpr glm::vec2 kCloseAt{30, 30};  // over the card's top right corner

kit::IconButtonParts WearingButton(engine::SceneObject& hud) {
  kit::IconButtonParts outfit = kit::IconButton(hud, "WearingBtn", "outfit", "Outfit");
  kit::Place(outfit.object, {1, 1}, kOutfitAt);
  return outfit;
}

// A vertical scroller filling the card's body, its content a grid of tiles.
engine::SceneObject& TileGrid(engine::SceneObject& body) {
  engine::SceneObject& view = kit::Stretched("itemScroll", body);
  // Keeps the view stretched over the whole body even if the body lays out its other children.
  kit::RectOf(view).ignoreLayout = true;
  view.AddComponent<engine::RectMask>();
  view.AddComponent<engine::UiImage>().color = glm::vec4(0);  // catches drags between the tiles
  engine::SceneObject& content = kit::Box("itemContent", view, {0, 0}, {0.5f, 1});
  engine::RectTransform& rect = kit::RectOf(content);
  // Full width, pinned to the top edge with the pivot there too, so that added rows lengthen the
  // content downward and the first row stays in place.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  auto& grid = content.AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Grid);
  grid.cellSize = glm::vec2(kWornTileSide);
  grid.spacing = glm::vec2(kTileGap);
  grid.columns = kColumns;
  grid.alignment = {0.5f, 1};
  grid.padding = {0, 0, 30, 30};
  // The height follows the rows: nine tiles in four columns make three rows, so three tile sides,
  // two gaps and the padding.
  grid.fitHeight = true;
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = &rect;
  return content;
}

engine::SceneObject& DirtOffer(engine::SceneObject& card) {
  kit::ButtonParts offer = kit::PillButton(card, "removeShit", "Clean up", kit::Role::Ad, {480, 136});
  kit::Place(offer.object, {0.5f, 0}, {0, -60});
  offer.object.SetActive(false);
  return offer.object;
}

}  // namespace

CabinSystem& BuildWornList(engine::SceneObject& hud, UIManager& ui) {
  kit::IconButtonParts button = WearingButton(hud);
  ui.UI.Add(UIType::WearingBtn, {&button.object});

  kit::PanelParts panel = kit::Panel(hud, "WearingPanel", "Outfit", kCardSize, false);
  kit::RectOf(panel.object).pivot = {0.5f, 0};
  kit::Place(panel.card, {0.5f, 0}, {0, kCardFromBottom});
  kit::CloseParts close = kit::CloseButton(panel.card, "closeBtn");
  kit::Place(close.object, {1, 1}, kCloseAt);

  auto& cabin = panel.object.AddComponent<CabinSystem>();
  cabin.itemContent = &TileGrid(panel.body);
  // The return type is written out because a lambda would otherwise deduce a plain value and hand
  // back a copy instead of the tile's own component.
  cabin.itemUsing = [](engine::SceneObject& parent) -> ItemUsing& { return BuildWornTile(parent); };
  cabin.removeShit = &DirtOffer(panel.card);

  UIManager::UIInfor entry{&panel.object};
  entry.showBtn = {&button.button};
  entry.hideBtn = {&close.button};
  ui.UI.Add(UIType::WearingPanel, entry);
  panel.object.GetTransform().SetLocalScale(glm::vec3(0));
  panel.object.SetActive(false);
  return cabin;
}

}  // namespace scenes
