/*
 * Builds the ad unit list in one pass over `rows`: a kit panel with a Popup on it, a masked scroll
 * view in its body, and a column inside that which gets one Row() per entry, or a single line of
 * text when there are none. ScrollView moves the column behind the mask. Nothing here holds on to
 * `rows` or follows later changes, so a fresh list takes a fresh call.
 */
#include "scenes/ads/mediation_debugger.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/kit/kit.h"
#include "scenes/popup.h"

namespace scenes::ads {
namespace {

constexpr glm::vec2 kCardSize{980, 1500};
constexpr float kRowHeight = 150;
// 1500 - 190 = 1310. Seven rows of 150 with six gaps of 16 take 1146 and fit; eight with seven
// gaps take 1312, so the eighth row is the first that needs scrolling.
constexpr float kListHeight = kCardSize.y - 190;  // the card's whole body

kit::LabelStyle Ink(float size, glm::vec2 alignment, float alpha = 1) {
  kit::LabelStyle style;
  style.size = size;
  style.colour = kit::colour::kPlum;
  // Set after the colour, whose assignment would otherwise overwrite the alpha.
  style.colour.a = alpha;
  style.outline = 0;
  style.alignment = alignment;
  return style;
}

void Row(engine::SceneObject& list, const platform::local::DebuggerRow& r) {
  engine::SceneObject& row = kit::Box("Row", list, {0, kRowHeight});
  kit::ShapeStyle face;
  face.face = kit::colour::kRow;
  face.lip = kit::colour::kRowLip;
  face.radius = 32;
  face.rim = 5;
  face.lipHeight = 8;
  kit::AddShape(row, face).touchable = false;
  // Top line: provider and format, and the state at the right; below them the unit, whole.
  engine::SceneObject& kind = kit::Stretched("kind", row, 30, kRowHeight / 2, 500, 12);
  kit::AddLabel(kind, "Text", r.provider + "  " + r.format, Ink(kit::size::kMinText, {0, 0.5f}, 0.7f));
  engine::SceneObject& state = kit::Stretched("state", row, 400, kRowHeight / 2, 30, 12);
  kit::AddLabel(state, "Text", r.state, Ink(kit::size::kMinText, {1, 0.5f}));
  // The insets leave 150 - 14 - 69 = 67 units of height. This box reaches up to 81 while the top
  // line starts at 75, so the two overlap by 6.
  engine::SceneObject& unit = kit::Stretched("unit", row, 30, 14, 30, kRowHeight / 2 - 6);
  kit::AddLabel(unit, "Text", r.unit, Ink(40, {0, 0.5f}));
}

}  // namespace

engine::SceneObject& BuildMediationDebugger(engine::SceneObject& canvas, const std::vector<platform::local::DebuggerRow>& rows) {
  kit::PanelParts panel = kit::Panel(canvas, "MediationDebugger", "Ad units", kCardSize);
  auto& popup = panel.object.AddComponent<Popup>();
  popup.card = &panel.card;
  popup.fade = &panel.fade;

  engine::SceneObject& view = kit::Box("list", panel.body, {0, kListHeight});
  view.AddComponent<engine::RectMask>();
  auto& scroll = view.AddComponent<engine::ScrollView>();
  engine::SceneObject& content = kit::Box("content", view, {0, 0}, {0.5f, 1});
  engine::RectTransform& across = kit::RectOf(content);  // as wide as the view, as tall as its rows
  across.anchorMin = {0, 1};
  across.anchorMax = {1, 1};
  auto& column = content.AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Vertical);
  column.spacing = {0, 16};
  // Rows are made with width 0 and rely on the column for their real width.
  column.controlCrossSize = true;
  column.fitHeight = true;
  scroll.content = &kit::RectOf(content);
  for (const auto& r : rows) Row(content, r);
  if (rows.empty()) {
    engine::SceneObject& none = kit::Box("empty", content, {0, kRowHeight});
    kit::AddLabel(none, "Text", "No ad units yet", Ink(kit::size::kBodyText, {0.5f, 0.5f}, 0.7f));
  }

  kit::CloseParts close = kit::CloseButton(panel.card, "debuggerClose");
  kit::Place(close.object, {1, 1}, {30, 30});
  engine::Ref<Popup> shown = &popup;
  close.button.onClick.Add(&popup, [shown] { shown->Hide(); });
  popup.Show();
  return panel.object;
}

}  // namespace scenes::ads
