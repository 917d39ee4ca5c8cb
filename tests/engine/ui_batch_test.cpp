// Batching of a full screen, and what the playtest probe sees.
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_probe.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

Sprite Icon(const std::shared_ptr<Texture>& texture, const char* name, float u) {
  return {texture, {u, 0, u + 0.5f, 1}, {64, 64}, {}, name};
}

}  // namespace

TEST_F(UiTest, AScreenOfShapesAndTextIsAHandfulOfDraws) {
  auto icons = std::make_shared<Texture>(Image{128, 64, std::vector<std::uint8_t>(128 * 64 * 4, 255)}, "icons");
  Ui().Sprites().Add(Icon(icons, "coin", 0));
  std::vector<const UiDrawList*> sunk;
  Ui().sink = [&](const UiDrawList& l) { sunk.push_back(&l); };
  // The results panel: a card, six rows of a badge, a name, and a coin icon with a number.
  auto& card = At("Card", {540, 960}, {920, 1100});
  card.AddComponent<RoundedRect>().rimWidth = 8;
  for (int i = 0; i < 6; ++i) {
    auto& row = At("Row", {460, 1000.f - 150 * i}, {840, 120}, &card);
    auto& shape = row.AddComponent<RoundedRect>();
    shape.lipHeight = 6;
    At("Name", {300, 60}, {300, 80}, &row).AddComponent<Text>("Mika", 48).outlineWidth = 3;
    At("Coin", {600, 60}, {64, 64}, &row).AddComponent<UiImage>(Icon(icons, "coin", 0));
    At("Score", {720, 60}, {160, 80}, &row).AddComponent<Text>(std::to_string(300 - i * 50), 48);
  }
  auto& title = At("Title", {540, 1600}, {600, 140});
  title.AddComponent<RoundedRect>();
  title.AddComponent<Text>("Results <sprite name=\"coin\">", 64);
  Frames(1);
  ASSERT_EQ(sunk.size(), 1u);
  // Shapes and text share the atlas, so only the icons break the runs: seven atlas runs
  // around the six coins, the coins, and the title's inline sprite.
  EXPECT_EQ(Ui().DrawCount(), 7u + 6u + 1u);
  // With the coins on a layer of their own above, the card is one run and the coins another.
  auto& iconLayer = CreateObject("Icons");
  iconLayer.AddComponent<RectTransform>();
  iconLayer.AddComponent<Canvas>().sortOrder = 1;
  std::vector<SceneObject*> coins;
  for (SceneObject* row : card.Children()) coins.push_back(row->Find("Coin"));
  for (SceneObject* coin : coins) coin->SetParent(&iconLayer);
  sunk.clear();
  Frames(1);
  EXPECT_EQ(Ui().DrawCount(), 2u + 1u);
  EXPECT_EQ(sunk.size(), 2u);
  // Paused (a full-screen ad is up), the UI is still drawn.
  E().SetPaused(true);
  sunk.clear();
  Frames(1);
  EXPECT_EQ(sunk.size(), 2u);
  E().SetPaused(false);
  // Every batch is a whole number of triangles, and together they draw every index once.
  for (const UiDrawList& l : Ui().Draw()) {
    std::uint32_t next = 0;
    for (const UiBatch& b : l.batches) {
      EXPECT_EQ(b.firstIndex, next);
      EXPECT_EQ(b.indexCount % 3, 0u);
      next += b.indexCount;
    }
    EXPECT_EQ(next, l.indices.size());
  }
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
