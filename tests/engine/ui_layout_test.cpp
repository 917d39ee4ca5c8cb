// Rect placement, canvas scaling and layout groups.
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_pass.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct PlaceCase {
  const char* what;
  RectAnchoring anchoring;
  glm::vec2 pivotAt;  // in the parent's space
  UiRect local;
};

UiRect InParent(const RectPlacement& p) { return {p.pivotPosition + p.local.min, p.pivotPosition + p.local.max}; }

}  // namespace

TEST(UiRectPlacement, AnchorsPivotAndOffsets) {
  // The parent is 400 x 200 with its pivot at its centre, so its rect runs from (-200, -100).
  const UiRect parent{{-200, -100}, {200, 100}};
  const PlaceCase cases[] = {
      {"centred point", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}}, {0, 0}, {{-50, -25}, {50, 25}}},
      {"offset from the centre", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -10}, {100, 50}}, {30, -10}, {{-50, -25}, {50, 25}}},
      {"top left corner, pivot top left", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}}, {-190, 90}, {{0, -50}, {100, 0}}},
      {"bottom right, pivot bottom right", {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40}}, {200, -100}, {{-80, 0}, {0, 40}}},
      {"stretch both, inset 10", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}}, {0, 0}, {{-190, -90}, {190, 90}}},
      {"stretch across, 60 tall at the top", {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}}, {0, 100}, {{-200, -60}, {0 + 200, 0}}},
      {"right half, pivot left", {{.5f, 0}, {1, 1}, {0, .5f}, {0, 0}, {0, 0}}, {0, 0}, {{0, -100}, {200, 100}}},
  };
  for (const PlaceCase& c : cases) {
    const RectPlacement p = PlaceRect(c.anchoring, parent);
    EXPECT_EQ(p.pivotPosition, c.pivotAt) << c.what;
    EXPECT_EQ(p.local, c.local) << c.what;
  }
  // Offsets written as edges give the same rect as the size and position they stand for.
  RectTransform rt;
  rt.anchorMin = {0, 0}, rt.anchorMax = {1, 1}, rt.pivot = {0.2f, 0.7f};
  rt.SetOffsets({10, 20}, {-30, -40});
  const UiRect r = InParent(PlaceRect(rt, parent));
  EXPECT_NEAR(r.min.x, -190, 1e-4);
  EXPECT_NEAR(r.min.y, -80, 1e-4);
  EXPECT_NEAR(r.max.x, 170, 1e-4);
  EXPECT_NEAR(r.max.y, 60, 1e-4);
}

TEST(UiCanvasScale, KeepsTheReferenceRectInsideEveryPortraitShape) {
  struct Case {
    glm::vec2 window;
    glm::vec2 canvas;  // expected canvas size
  } cases[] = {
      {{1080, 1920}, {1080, 1920}},  // 9:16
      {{1080, 2520}, {1080, 2520}},  // 9:21: taller, never narrower
      {{1536, 2048}, {1440, 1920}},  // 3:4: wider, never shorter
      {{540, 960}, {1080, 1920}},    // half the pixels, same layout
  };
  for (const Case& c : cases) {
    const float s = CanvasScale(c.window, {1080, 1920}, CanvasMatch::Expand);
    EXPECT_NEAR(c.window.x / s, c.canvas.x, 0.01) << c.window.x << "x" << c.window.y;
    EXPECT_NEAR(c.window.y / s, c.canvas.y, 0.01) << c.window.x << "x" << c.window.y;
  }
}

TEST_F(UiTest, RectsFollowTheirParentsAndTheSafeArea) {
  E().GetInput().screenSize = {1080, 2520};
  Ui().safeInsets = {0, 60, 0, 120};
  auto& safe = CreateUiObject("Safe", &Root());
  safe.AddComponent<SafeArea>();
  auto& bar = CreateUiObject("TopBar", &safe);
  bar.GetComponent<RectTransform>()->anchorMin = {0, 1};
  bar.GetComponent<RectTransform>()->anchorMax = {1, 1};
  bar.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  bar.GetComponent<RectTransform>()->sizeDelta = {0, 200};
  Ui().Layout();
  // The bar hangs from the safe top edge: 2520 - 120, across the full width.
  const glm::vec3 pivot = bar.GetTransform().Position();
  EXPECT_FLOAT_EQ(pivot.y, 2400);
  EXPECT_FLOAT_EQ(pivot.x, 540);
  EXPECT_EQ(bar.GetComponent<RectTransform>()->Rect(), (UiRect{{-540, -200}, {540, 0}}));
}

TEST_F(UiTest, LayoutGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
  auto& column = At("Column", {540, 960}, {400, 1000});
  auto& v = column.AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  v.padding = {10, 10, 20, 20};
  v.spacing = {0, 15};
  v.alignment = {0.5f, 1};  // centred, from the top
  v.controlCrossSize = false;
  for (float w : {100.f, 200.f, 300.f}) CreateUiObject("Row", &column, {w, 50});
  auto& hidden = CreateUiObject("Hidden", &column, {999, 999});
  hidden.SetActive(false);
  // A row of fitted buttons: its width becomes padding + children + spacing.
  auto& row = At("Row", {540, 200}, {10, 80});
  auto& h = row.AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  h.padding = {5, 5, 0, 0};
  h.spacing = {10, 0};
  h.fitWidth = true;
  h.alignment = {0, 0.5f};
  for (int i = 0; i < 3; ++i) CreateUiObject("Btn", &row, {120, 40});
  Ui().Layout();

  auto bounds = [](SceneObject& o) {
    const glm::vec2 p(o.GetTransform().Position());
    const UiRect r = o.GetComponent<RectTransform>()->Rect();
    return UiRect{p + r.min, p + r.max};
  };
  // The column's top is 960 + 500; rows start 20 below it, 15 apart, each centred on x 540.
  const float tops[] = {1440, 1375, 1310};
  for (int i = 0; i < 3; ++i) {
    const UiRect r = bounds(*column.Children()[i]);
    EXPECT_FLOAT_EQ(r.max.y, tops[i]) << i;
    EXPECT_FLOAT_EQ(r.Centre().x, 540) << i;
  }
  EXPECT_FLOAT_EQ(row.GetComponent<RectTransform>()->Size().x, 5 + 3 * 120 + 2 * 10 + 5);
  const UiRect first = bounds(*row.Children()[0]), last = bounds(*row.Children()[2]);
  EXPECT_FLOAT_EQ(first.min.x, 540 - 390 / 2.f + 5);
  EXPECT_FLOAT_EQ(last.max.x, 540 + 390 / 2.f - 5);
  EXPECT_FLOAT_EQ(first.Centre().y, 200);  // centred across the row
}

TEST_F(UiTest, GridFillsRowsAndFitsItsHeight) {
  auto& grid = At("Grid", {540, 960}, {1000, 10});
  auto& g = grid.AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid);
  g.cellSize = {300, 200};
  g.spacing = {20, 30};
  g.fitHeight = true;
  for (int i = 0; i < 7; ++i) CreateUiObject("Cell", &grid);
  Ui().Layout();
  // 1000 wide holds three 300 cells with 20 between; seven cells make three rows.
  EXPECT_FLOAT_EQ(grid.GetComponent<RectTransform>()->Size().y, 3 * 200 + 2 * 30);
  auto centre = [&](int i) { return glm::vec2(grid.Children()[i]->GetTransform().Position()); };
  EXPECT_FLOAT_EQ(centre(1).x - centre(0).x, 320);
  EXPECT_FLOAT_EQ(centre(0).y - centre(3).y, 230);
  EXPECT_FLOAT_EQ(centre(6).x, centre(0).x);
  EXPECT_FLOAT_EQ(grid.Children()[6]->GetComponent<RectTransform>()->Size().x, 300);
}
