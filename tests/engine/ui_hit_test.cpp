// The one hit test: drawing order, canvases, inactive objects, fade groups, several fingers.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/fade_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

std::string HitName(UiSystem& ui, glm::vec2 p) {
  ui.Layout();
  const auto hit = ui.HitTest(p);
  return hit ? hit->object->Name() : "-";
}

}  // namespace

TEST_F(UiTest, HitTestTakesTheTopMostTouchableGraphic) {
  auto& back = At("Back", {540, 960}, {600, 600});
  back.AddComponent<UiImage>();
  auto& front = At("Front", {540, 960}, {200, 200});  // a later sibling draws on top
  front.AddComponent<UiImage>();
  auto& child = At("Child", {150, 100}, {100, 100}, &back);  // a child of Back, under Front
  child.AddComponent<UiImage>();
  const glm::vec2 centre{540, 960}, childAt{540 - 300 + 150, 960 - 300 + 100};
  EXPECT_EQ(HitName(Ui(), centre), "Front");
  EXPECT_EQ(HitName(Ui(), childAt), "Child");
  EXPECT_EQ(HitName(Ui(), {540, 1200}), "Back");
  EXPECT_EQ(HitName(Ui(), {50, 50}), "-");

  // A second canvas sorted above takes touches first, wherever its graphics are.
  auto& popupRoot = CreateObject("Popup");
  popupRoot.AddComponent<RectTransform>();
  popupRoot.AddComponent<Canvas>().sortOrder = 10;
  auto& blocker = At("Blocker", {540, 960}, {300, 300}, &popupRoot);
  blocker.AddComponent<RoundedRect>();
  EXPECT_EQ(HitName(Ui(), centre), "Blocker");
  popupRoot.GetComponent<Canvas>()->sortOrder = -10;
  EXPECT_EQ(HitName(Ui(), centre), "Front");
  popupRoot.GetComponent<Canvas>()->sortOrder = 10;

  // Inactive objects, untouchable graphics and disabled graphics are skipped.
  blocker.SetActive(false);
  EXPECT_EQ(HitName(Ui(), centre), "Front");
  front.GetComponent<UiImage>()->touchable = false;
  EXPECT_EQ(HitName(Ui(), centre), "Back");
  child.GetComponent<UiImage>()->SetEnabled(false);
  EXPECT_EQ(HitName(Ui(), childAt), "Back");

  // A fade group that blocks nothing lets touches through its whole subtree, even at full alpha;
  // one that is merely transparent still blocks.
  auto& fade = back.AddComponent<FadeGroup>();
  fade.alpha = 0;
  EXPECT_EQ(HitName(Ui(), centre), "Back");
  fade.alpha = 1;
  fade.blocksTouches = false;
  EXPECT_EQ(HitName(Ui(), centre), "-");
  child.GetComponent<UiImage>()->SetEnabled(true);
  EXPECT_EQ(HitName(Ui(), childAt), "-");
}

TEST_F(UiTest, SeveralFingersPressSeveralButtonsAtOnce) {
  std::vector<std::string> clicks;
  for (const char* name : {"Left", "Right"}) {
    auto& o = At(name, {std::string(name) == "Left" ? 270.f : 810.f, 400}, {300, 200});
    o.AddComponent<RoundedRect>();
    o.AddComponent<Button>().onClick.Add([&clicks, name] { clicks.push_back(name); });
  }
  auto& input = E().GetInput();
  input.FingerDown(1, {270, 400});
  input.FingerDown(2, {810, 400});
  Frames(1);
  EXPECT_EQ(Ui().Router().ActiveFingers(), 2u);
  input.FingerUp(2, {810, 400});
  Frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
  input.FingerMove(1, {270, 1500});  // slides off its button: no click
  input.FingerUp(1, {270, 1500});
  Frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
  // A tap that begins and ends within one frame still clicks.
  input.FingerDown(3, {270, 400});
  input.FingerUp(3, {270, 400});
  Frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
  EXPECT_EQ(Ui().Router().ActiveFingers(), 0u);
}

TEST_F(UiTest, WorldCanvasIsTouchedThroughTheCamera) {
  // A price tag 200 x 100 units, scaled to 2 x 1 world units, 10 units in front of the camera.
  auto& tag = CreateObject("PriceTag");
  tag.AddComponent<RectTransform>().sizeDelta = {200, 100};
  tag.AddComponent<Canvas>(CanvasMode::World);
  tag.GetTransform().SetLocalPosition({0, 0, 10});
  tag.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  auto& price = At("buyBtn", {150, 50}, {100, 100}, &tag);  // the right half of the tag
  price.AddComponent<RoundedRect>().radius = 0;
  // Looking along +z from the origin (left-handed), 90 degrees of view, square window.
  E().GetInput().screenSize = {1000, 1000};
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  Ui().viewProjection = glm::perspectiveLH(glm::radians(90.f), 1.f, 0.1f, 100.f) * view;
  // At distance 10 the half window spans 10 units: 50 pixels a unit; the tag's right half is x 0..1.
  EXPECT_EQ(HitName(Ui(), {500 + 25, 500}), "buyBtn");
  EXPECT_EQ(HitName(Ui(), {500 - 25, 500}), "-");
  EXPECT_NEAR(tag.GetComponent<Canvas>()->Scale(), 0.5f, 1e-3);  // window pixels per canvas unit
}

TEST_F(UiTest, AClearLookAroundSheetLeavesWorldButtonsBelowItTappable) {
  auto& tag = CreateObject("PriceTag");
  tag.AddComponent<RectTransform>().sizeDelta = {200, 100};
  tag.AddComponent<Canvas>(CanvasMode::World);
  tag.GetTransform().SetLocalPosition({0, 0, 10});
  tag.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  auto& buy = At("buyBtn", {150, 50}, {100, 100}, &tag);
  buy.AddComponent<RoundedRect>().radius = 0;
  buy.AddComponent<Button>();
  At("label", {50, 50}, {100, 100}, &tag).AddComponent<RoundedRect>();  // answers nothing
  E().GetInput().screenSize = {1000, 1000};
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  Ui().viewProjection = glm::perspectiveLH(glm::radians(90.f), 1.f, 0.1f, 100.f) * view;
  // The screen canvas's own button, and over everything a clear sheet that passes to the world.
  At("Hud", {100, 100}, {400, 400}).AddComponent<UiImage>();
  auto& sheetRoot = CreateObject("Look");
  sheetRoot.AddComponent<RectTransform>();
  sheetRoot.AddComponent<Canvas>().sortOrder = 5;
  auto& sheet = At("sheet", {540, 960}, {3000, 3000}, &sheetRoot);
  sheet.AddComponent<UiImage>().passesToWorld = true;
  EXPECT_EQ(HitName(Ui(), {500 + 25, 500}), "buyBtn");
  EXPECT_EQ(HitName(Ui(), {500 - 25, 500}), "sheet");  // only a label of the world there
  EXPECT_EQ(HitName(Ui(), {100, 100}), "sheet");       // screen canvases below it stay covered
  sheet.GetComponent<UiImage>()->passesToWorld = false;
  EXPECT_EQ(HitName(Ui(), {500 + 25, 500}), "sheet");
}
