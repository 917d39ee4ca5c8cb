// The round's end: the reveal banner, the result table and the gold claim with its needle.
#include "engine/ui/layout/layout_group.h"
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_dial.h"
#include "scenes/round/widgets_fit_rows.h"
#include "scenes/round/widgets_picture.h"
#include "scenes/round/widgets_result_table.h"
#include "scenes/round/widgets_rows.h"

namespace scenes::round {
namespace {

constexpr int kRows = 6;
constexpr glm::vec2 kClaimCard{940, 1120};
constexpr float kDialWidth = 780;
// The needle's sectors: the best in the middle, where the needle is quickest. The ends (0 and 1)
// and every shared bound belong to no sector, so the needle keeps the last multiplier there.
constexpr struct {
  float from, to, multiplier;
} kSectors[] = {{0.f, 0.14f, 2}, {0.14f, 0.32f, 3}, {0.32f, 0.43f, 4}, {0.43f, 0.57f, 5},
                {0.57f, 0.68f, 4}, {0.68f, 0.86f, 3}, {0.86f, 1.f, 2}};
constexpr float kNeedleSpeed = 0.9f;  // a sweep in about a second

void BuildReveal(engine::SceneObject& hud, UIManager& ui) {
  engine::SceneObject& reveal = kit::Stretched("FinalRevealPanel", hud);
  kit::Label banner = Banner(reveal, "Banner", "And the winner is...", {940, 190}, kit::Role::Title);
  kit::Place(banner.object, {0.5f, 1}, {0, -330});
  AddPicture(reveal, "Star", "art/ui/vote_star_on", {200, 200}, {0.5f, 1}, {0, -160});
  Register(ui, UIType::FinalRevealPanel, reveal);
}

void BuildTable(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::PanelParts panel = kit::Panel(hud, "ResultTable", "Results", {table::kWidth, table::CardHeight(kRows)});
  kit::Place(panel.card, {0.5f, 1}, {0, -table::kTop});
  // Rows close under the banner and close to the bottom edge: the card holds nothing else, and
  // the podium behind it needs the room.
  kit::RectOf(panel.body).Stretch(44, table::kPadBottom, 44, table::kPadTop);
  if (auto* column = panel.body.GetComponent<engine::LayoutGroup>()) column->spacing = {0, table::kRowGap};
  for (int i = 0; i < kRows; ++i) out.results.push_back(&ResultRow(panel.body, "row" + std::to_string(i + 1), i + 1));
  auto& fit = panel.card.AddComponent<FitToRows>();
  fit.rows = &panel.body;
  fit.rowHeight = table::kRowHeight;
  fit.spacing = table::kRowGap;
  fit.chrome = table::CardHeight(0);
  // Under the card wherever its bottom is.
  kit::ButtonParts next = kit::PillButton(panel.card, "hideResultTable", "Continue", kit::Role::Confirm, {480, table::kButtonHeight});
  kit::Place(next.object, {0.5f, 0}, {0, -(table::kLip + table::kButtonGap + table::kButtonHeight)});
  out.hideResultTable = &next.button;
  Register(ui, UIType::ResultTable, panel.object);
}

void BuildClaim(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::PanelParts panel = kit::Panel(hud, "ClaimGold", "Your prize", kClaimCard);
  kit::Place(panel.card, {0.5f, 0.5f}, {0, 110});
  auto& claim = panel.object.AddComponent<ClaimGold>();
  for (const auto& s : kSectors) claim.value.Add({s.from, s.to}, s.multiplier);
  claim.rotationSpeed = kNeedleSpeed;

  DialParts dial = ClaimDial(panel.card, claim, kDialWidth);
  kit::Place(dial.object, {0.5f, 1}, {0, -100});

  // What the place earned, and under it what the ad makes of it.
  kit::Counter base = kit::CounterPill(panel.card, "goldTxt", "coin", "0");
  kit::Place(base.object, {0.5f, 1}, {-20, -570});
  base.value.Owner().SetName("goldTxt");
  kit::Label more = kit::TimerPill(panel.card, "goldX", "0");
  kit::Place(more.object, {0.5f, 0}, {0, 250});
  more.text.Owner().SetName("goldXTxt");
  kit::AddIcon(more.object, "coin", {110, 110}, {0, 0.5f}, {-10, 4});

  kit::ButtonParts ad = kit::PillButton(panel.card, "AdsClaimBtn", "Claim x1.5", kit::Role::Ad, {620, 150});
  kit::Place(ad.object, {0.5f, 0}, {0, 64});
  auto& label = ad.object.AddComponent<ClaimLabel>();
  label.claim = &claim;
  label.label = &ad.label;
  kit::ButtonParts no = kit::PillButton(panel.object, "noThankBtn", "No, thanks", kit::Role::Title, {400, 120});
  kit::Place(no.object, {0.5f, 0.5f}, {0, -560});

  claim.goldTxt = &base.value;
  claim.goldXTxt = &more.text;
  claim.AdsClaimBtn = &ad.button;
  claim.noThankBtn = &no.button;
  out.claimGold = &claim;
  Register(ui, UIType::ClaimGold, panel.object);
}

}  // namespace

void BuildResults(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  BuildReveal(hud, ui);
  BuildTable(hud, ui, out);
  BuildClaim(hud, ui, out);
}

}  // namespace scenes::round
