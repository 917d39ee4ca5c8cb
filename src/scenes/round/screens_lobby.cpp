// The lobby: the big start button, the rank-title button and the rank-title list.
#include "engine/ui/layout/layout_group.h"
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_picture.h"
#include "scenes/round/widgets_rows.h"

namespace scenes::round {
namespace {

constexpr glm::vec2 kStartSize{600, 190}, kStartAt{0, 560};  // from the bottom middle
constexpr glm::vec2 kRanksAt{40, -300};                        // from the top left, under the counters
constexpr glm::vec2 kRankPanel{940, 1360};

// The rank list: a panel over the lobby, its card the first child (RankTitle grows it).
void BuildRankPanel(engine::SceneObject& hud, UIManager& ui, RankTitle& ranks) {
  kit::PanelParts panel = kit::Panel(hud, "TitleRankPanel", "Ranks", kRankPanel);
  kit::Place(panel.card, {0.5f, 0.5f}, {0, 60});
  kit::AddLabel(kit::Box("Hint", panel.body, {840, 70}), "Text", "Win stars to climb the ranks!",
                InkText(kit::size::kCaptionText));
  engine::SceneObject& rows = kit::Box("Rows", panel.body, {840, 1072});
  auto& column = rows.AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Vertical);
  column.spacing = {0, 8};
  column.alignment = {0.5f, 1};
  kit::CloseParts close = kit::CloseButton(panel.card, "exitBtn");
  kit::Place(close.object, {1, 1}, {-10, 10});
  // The card must be the panel's first child: the veil is the panel's own image.
  ranks._rankTitlePanel = &panel.object;
  ranks._exitButton = &close.button;
  ranks._content = &rows;
  ranks._rankItemTemplate = [](engine::SceneObject& parent) -> RankItem& {
    return RankRow(parent, "RankItem" + std::to_string(parent.Children().size()));
  };
  Register(ui, UIType::TitleRankPanel, panel.object);
}

}  // namespace

void BuildLobby(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  engine::SceneObject& lobby = kit::Stretched("Lobby", hud);
  kit::ButtonParts start = kit::PillButton(lobby, "startBtn", "Strut!", kit::Role::Lead, kStartSize);
  start.label.fontSize = 92;
  kit::Place(start.object, {0.5f, 0}, kStartAt);
  kit::IconButtonParts ranks = kit::IconButton(lobby, "rankBtn", "star", "Ranks", kit::Role::Title);
  kit::Place(ranks.object, {0, 1}, kRanksAt);

  auto& rankTitle = lobby.AddComponent<RankTitle>();
  rankTitle._openButton = &ranks.button;
  out.startBtn = &start.button;
  out.rankTitle = &rankTitle;
  Register(ui, UIType::StartBtn, lobby, true);
  BuildRankPanel(hud, ui, rankTitle);
}

}  // namespace scenes::round
