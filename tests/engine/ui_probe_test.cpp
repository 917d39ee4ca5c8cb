// What the playtest probe finds by name and path, what it counts as covered, and how it sees an
// object that draws through what it holds.
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_probe.h"
#include "ui_fixture.h"

using namespace engine;

TEST_F(UiTest, ProbeCountsAsCoverOnlyATouchableDrawnAbove) {
  auto& wallpaper = At("wallpaper", {540, 960}, {1080, 1920});
  wallpaper.AddComponent<RoundedRect>();  // takes touches, as a backdrop does
  At("card", {540, 500}, {800, 300}).AddComponent<RoundedRect>();  // drawn beneath, not holding it
  auto& caption = At("caption", {540, 500}, {600, 100});
  caption.AddComponent<Text>("Getting ready", 40);
  auto& button = At("startBtn", {540, 1200}, {300, 120});
  button.AddComponent<RoundedRect>();
  button.AddComponent<Button>();
  Frames(2);
  const UiProbe probe(Ui());
  EXPECT_TRUE(probe.OnScreen(caption)) << "the touchable card beneath does not cover it";
  EXPECT_EQ(UiProbe::Format(probe.Screen()), "text caption 540,500 \"Getting ready\"\nbutton startBtn 540,1200 \"\"\n");

  // A panel drawn above covers the button and the caption; what the panel holds shows and is
  // found first by name. Covered is still shown, and still at rest.
  auto& dialog = At("dialog", {540, 960}, {1080, 1920});
  dialog.AddComponent<RoundedRect>();
  auto& other = At("caption", {540, 500}, {600, 100}, &dialog);
  other.AddComponent<Text>("Ready", 40);
  Frames(2);
  for (const SceneObject* o : {&caption, &button}) {
    EXPECT_TRUE(probe.Shown(*o)) << o->Name();
    EXPECT_FALSE(probe.Reachable(*o)) << o->Name();
    EXPECT_FALSE(probe.OnScreen(*o)) << o->Name();
    EXPECT_TRUE(probe.AtRest(*o)) << o->Name();
  }
  EXPECT_TRUE(probe.OnScreen(other));
  EXPECT_EQ(probe.Find("caption"), &other);
  EXPECT_EQ(UiProbe::Format(probe.Screen()), "text dialog/caption 540,500 \"Ready\"\n");

  // A veil drawn above: covers while it takes touches, not once its fade group lets them through.
  dialog.SetActive(false);
  auto& veil = At("veil", {540, 960}, {1080, 1920});
  veil.AddComponent<UiImage>().color = glm::vec4(0, 0, 0, 0.5f);
  Frames(1);
  EXPECT_FALSE(probe.OnScreen(caption));
  EXPECT_EQ(probe.Find("caption"), &caption) << "nothing shows: the first match";
  veil.AddComponent<FadeGroup>().blocksTouches = false;
  Frames(1);
  EXPECT_TRUE(probe.OnScreen(caption));
  veil.SetActive(false);

  // Across canvases: a touchable one drawn before does not cover, one drawn after does.
  auto& overlay = CreateObject("Overlay");
  overlay.AddComponent<RectTransform>();
  auto& canvas = overlay.AddComponent<Canvas>();
  At("shade", {540, 960}, {1080, 1920}, &overlay).AddComponent<RoundedRect>();
  for (const auto& [order, covered] : {std::pair{-1, false}, std::pair{1, true}}) {
    canvas.sortOrder = order;
    Frames(1);
    EXPECT_EQ(probe.OnScreen(caption), !covered) << "sortOrder " << order;
    EXPECT_EQ(probe.OnScreen(button), !covered) << "sortOrder " << order;
  }
}

TEST_F(UiTest, ProbeJudgesAnObjectWithoutAGraphicByTheGraphicsItHolds) {
  // A counter: a root with no graphic over its pill and number, on a touchable backdrop.
  At("backdrop", {540, 960}, {1080, 1920}).AddComponent<RoundedRect>();
  auto& counter = At("coins", {540, 1700}, {300, 100});
  auto& pill = At("pill", {150, 50}, {300, 100}, &counter);
  pill.AddComponent<RoundedRect>().touchable = false;
  auto& number = At("number", {150, 50}, {200, 80}, &counter).AddComponent<Text>("120", 40);
  Frames(2);
  const UiProbe probe(Ui());
  EXPECT_TRUE(probe.OnScreen(counter));
  EXPECT_TRUE(probe.AtRest(counter));
  EXPECT_EQ(probe.Find("coins"), &counter);
  EXPECT_EQ(probe.TextOf(counter), "120");

  // Any of what it holds moving or fading is not at rest; it settles a frame later.
  pill.GetComponent<RectTransform>()->anchoredPosition.y += 20;
  Frames(1);
  EXPECT_TRUE(probe.OnScreen(counter));
  EXPECT_FALSE(probe.AtRest(counter));
  Frames(1);
  EXPECT_TRUE(probe.AtRest(counter));
  number.color.a = 0.5f;
  Frames(1);
  EXPECT_FALSE(probe.AtRest(counter));
  Frames(1);
  EXPECT_TRUE(probe.AtRest(counter));

  // Shown while any of it is drawn; not once none is.
  pill.GetComponent<RoundedRect>()->color.a = 0;
  Frames(1);
  EXPECT_TRUE(probe.OnScreen(counter)) << "the number still shows";
  number.color.a = 0;
  Frames(1);
  EXPECT_FALSE(probe.Shown(counter));
  EXPECT_FALSE(probe.AtRest(counter));
  number.color.a = 1;
  number.Owner().SetActive(false);
  pill.SetActive(false);
  Frames(1);
  EXPECT_FALSE(probe.Shown(counter)) << "it holds nothing drawn";
}

TEST_F(UiTest, ProbeFindsTouchablesByPathAndKnowsWhenTheyAreShownAndStill) {
  auto& panel = At("ClaimGold", {540, 960}, {800, 800});
  panel.AddComponent<RoundedRect>();
  auto& button = At("noThankBtn", {400, 100}, {300, 120}, &panel);
  button.AddComponent<RoundedRect>();
  button.AddComponent<Button>();
  At("Label", {150, 60}, {300, 120}, &button).AddComponent<Text>("<b>No</b> thanks", 40);
  At("Title", {400, 700}, {600, 100}, &panel).AddComponent<Text>("Claim gold", 60);
  Frames(2);
  UiProbe probe(Ui());
  SceneObject* found = probe.Find("ClaimGold/noThankBtn");
  ASSERT_EQ(found, &button);
  EXPECT_EQ(probe.Find("noThankBtn"), &button);
  EXPECT_EQ(probe.Find("Gold/noThankBtn"), nullptr);  // a path ends at a slash
  EXPECT_TRUE(probe.OnScreen(button));
  EXPECT_TRUE(probe.AtRest(button));
  EXPECT_EQ(*probe.Centre(button), glm::vec2(540 - 400 + 400, 960 - 400 + 100));
  EXPECT_EQ(probe.TextOf(button), "No thanks");
  EXPECT_EQ(UiProbe::Format(probe.Screen()),
            "button ClaimGold/noThankBtn 540,660 \"No thanks\"\n"
            "text ClaimGold/noThankBtn/Label 540,660 \"No thanks\"\n"
            "text ClaimGold/Title 540,1260 \"Claim gold\"\n");

  // Moving is not at rest; covered is not on screen; off screen is not on screen.
  button.GetComponent<RectTransform>()->anchoredPosition.x += 40;
  Frames(1);
  EXPECT_TRUE(probe.OnScreen(button));
  EXPECT_FALSE(probe.AtRest(button));
  Frames(1);
  EXPECT_TRUE(probe.AtRest(button));
  auto& cover = At("Cover", {540, 960}, {1080, 1920});
  cover.AddComponent<UiImage>().color = glm::vec4(0, 0, 0, 0.5f);
  Frames(1);
  EXPECT_FALSE(probe.OnScreen(button));
  cover.AddComponent<FadeGroup>().blocksTouches = false;
  Frames(1);
  EXPECT_TRUE(probe.OnScreen(button));
  panel.GetComponent<RectTransform>()->anchoredPosition.x = 3000;
  Frames(1);
  EXPECT_FALSE(probe.OnScreen(button));
}

TEST_F(UiTest, ACanvasInsideAnotherPlacesWhatItHolds) {
  // A panel of its own canvas, laid out inside the screen canvas: its button is found where it is
  // drawn, and a touch there presses it.
  auto& panel = At("panel", {540, 960}, {1080, 1920});
  panel.AddComponent<Canvas>().sortOrder = 1;
  auto& button = At("stick", {300, 400}, {200, 200}, &panel);
  button.AddComponent<RoundedRect>();
  int clicks = 0;
  button.AddComponent<Button>().onClick.Add([&] { ++clicks; });
  Frames(2);
  const UiProbe probe(Ui());
  const auto centre = probe.Centre(button);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 300, 1);
  EXPECT_NEAR(centre->y, 400, 1);
  EXPECT_TRUE(probe.Reachable(button));
  Tap(*centre);
  EXPECT_EQ(clicks, 1);
}
