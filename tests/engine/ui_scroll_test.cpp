// Scroll lists: drags that start on rows, clipping, elastic ends and inertia.
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A list 800 x 1000 centred on the screen (its top at y 1460) of ten 150-tall rows.
class UiScroll : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto& list = At("List", {540, 960}, {800, 1000});
    list.AddComponent<RoundedRect>();
    list.AddComponent<RectMask>();
    auto& content = CreateUiObject("Content", &list);
    auto* rt = content.GetComponent<RectTransform>();
    rt->anchorMin = {0, 1}, rt->anchorMax = {1, 1}, rt->pivot = {0.5f, 1}, rt->sizeDelta = {0, 0};
    auto& column = content.AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
    column.controlCrossSize = true;
    column.fitHeight = true;
    for (int i = 0; i < 10; ++i) {
      auto& row = CreateUiObject("Row" + std::to_string(i), &content, {0, 150});
      row.AddComponent<RoundedRect>();
      row.AddComponent<Button>().onClick.Add([this, i] { clicked.push_back(i); });
    }
    scroll = &list.AddComponent<ScrollView>();
    scroll->content = rt;
    Frames(1);
  }
  float Scrolled() const { return scroll->content->anchoredPosition.y; }

  ScrollView* scroll = nullptr;
  std::vector<int> clicked;
};

}  // namespace

TEST_F(UiScroll, ADragThatStartsOnARowScrollsAndDoesNotClickIt) {
  const glm::vec2 row0{540, 1385};
  Tap(row0);
  EXPECT_EQ(clicked, (std::vector<int>{0}));  // a plain tap still clicks
  clicked.clear();

  Drag(row0, row0 + glm::vec2(0, 300), 10, false);
  // The list follows the finger from where the drag began (one step past the threshold).
  EXPECT_NEAR(Scrolled(), 270, 1);
  EXPECT_TRUE(scroll->IsDragging());
  auto* row = Root().Find("List/Content/Row0");
  EXPECT_EQ(row->GetComponent<RoundedRect>()->tint, glm::vec4(1));  // the row was let go
  E().GetInput().FingerUp(1, row0 + glm::vec2(0, 300));
  Frames(30);
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(scroll->IsDragging());

  // A short drag that lifts over the same row it pressed still does not click it.
  scroll->SetNormalizedPosition({0, 0});
  Drag(row0, row0 + glm::vec2(0, 60), 2);
  EXPECT_NEAR(Scrolled(), 30, 5);
  EXPECT_EQ(Ui().HitTest(row0 + glm::vec2(0, 60))->object->Name(), "Row0");
  EXPECT_TRUE(clicked.empty());
}

TEST_F(UiScroll, RowsOutsideTheViewportAreClippedAwayFromTouch) {
  // Row 8 lies at y 185, below the viewport's bottom edge (460).
  Ui().Layout();
  EXPECT_FALSE(Ui().HitTest({540, 185}));
  EXPECT_EQ(Ui().HitTest({540, 1385})->object->Name(), "Row0");
  // Scroll it into view and it can be touched.
  scroll->SetNormalizedPosition({0, 1});
  Ui().Layout();
  EXPECT_FLOAT_EQ(Scrolled(), 500);
  EXPECT_EQ(Ui().HitTest({540, 685})->object->Name(), "Row8");
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
}

TEST_F(UiScroll, PulledPastTheEndItStretchesLessAndSpringsBack) {
  Drag({540, 1000}, {540, 700}, 10, false);  // pulling the top down
  const float pulled = Scrolled();
  EXPECT_LT(pulled, -50);
  EXPECT_GT(pulled, -270 * 0.75f);  // rubber: less than the finger moved
  E().GetInput().FingerUp(1, {540, 700});
  Seconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_FALSE(scroll->IsMoving());
}

TEST_F(UiScroll, AFlickGlidesOnSlowsDownAndStopsInsideTheRange) {
  Drag({540, 800}, {540, 1100}, 5, false);
  const float atRelease = Scrolled();
  E().GetInput().FingerUp(1, {540, 1100});
  Frames(3);
  EXPECT_GT(Scrolled(), atRelease + 20);  // still moving after the finger left
  const float speed = scroll->Velocity().y;
  Frames(10);
  EXPECT_LT(scroll->Velocity().y, speed);
  Seconds(5);
  EXPECT_FALSE(scroll->IsMoving());
  EXPECT_GE(Scrolled(), 0);
  EXPECT_LE(Scrolled(), 500 + 0.01);
}
