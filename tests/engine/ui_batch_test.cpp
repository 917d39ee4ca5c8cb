// Batching of a full screen.
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/text/text.h"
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
