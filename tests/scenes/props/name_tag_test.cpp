// Name tags where contestants crowd: laid out on screen nearest first, a tag that would cover a
// nearer one rises clear of it, one that cannot fades, and every tag shown keeps a readable size.
#include "scenes/props/name_tag.h"

#include <glm/gtc/matrix_transform.hpp>

#include "character/character.h"
#include "engine/engine.h"
#include "engine/ui/text/text.h"
#include "support/engine_fixture.h"

namespace {

constexpr glm::vec2 kWindow{540, 960};
constexpr scenes::NameTagPlacement kPlacement{2.45f, 0.0032f};

class NameTagTest : public EngineTest {
 protected:
  // A contestant standing at `feet` with her tag; `name` fills its lower line.
  scenes::NameTagView& Tag(const char* name, glm::vec3 feet) {
    const engine::World::BuildScope scope(W());
    engine::SceneObject& o = engine::CreateObject(name);
    o.GetTransform().SetPosition(feet);
    Character& c = o.AddComponent<Character>();
    engine::SceneObject& tag = scenes::AddNameTag(o, c, kPlacement, name);
    c.titleTxt->SetText("Newcomer");
    return *tag.GetComponent<scenes::NameTagView>();
  }
  // A camera at eye height 10 units back from the origin, looking along +z, portrait.
  static glm::mat4 Camera(float fov = 60) {
    const glm::mat4 projection = glm::perspectiveLH(glm::radians(fov), kWindow.x / kWindow.y, 0.1f, 100.f);
    return projection * glm::lookAtLH(glm::vec3(0, 2, -10), glm::vec3(0, 2, 0), glm::vec3(0, 1, 0));
  }
};

TEST_F(NameTagTest, ACoveredTagRisesClearOfTheNearerOneAndAHopelessOneFades) {
  scenes::NameTagView& near = Tag("Bea", {0, 0, 0});
  scenes::NameTagView& behind = Tag("Juno", {0.2f, 0, 1.5f});  // just behind her: her tag would cover Bea's
  scenes::NameTagView& alone = Tag("Posy", {2.5f, 0, 0});      // far enough aside to keep her place
  Frames(1);
  scenes::NameTagView::LayOut(Camera(), kWindow, 0);
  EXPECT_TRUE(near.shown);
  EXPECT_FLOAT_EQ(near.targetLift, 0);
  EXPECT_TRUE(behind.shown);
  EXPECT_GT(behind.targetLift, 0.3f) << "about a tag's height up";
  EXPECT_LT(behind.targetLift, scenes::NameTagView::kMaxLift * 190 * kPlacement.scale * 1.5f);
  EXPECT_TRUE(alone.shown);
  EXPECT_FLOAT_EQ(alone.targetLift, 0);
  // Laid out at once, the raised tag stands where the layout wanted it.
  EXPECT_NEAR(behind.Owner().GetTransform().LocalPosition().y, kPlacement.height + behind.targetLift, 1e-4f);

  // Three in a line behind each other: the third has nowhere to go within its lift and fades.
  scenes::NameTagView& third = Tag("Remy", {-0.2f, 0, 3});
  scenes::NameTagView::LayOut(Camera(), kWindow, 0);
  EXPECT_TRUE(near.shown);
  EXPECT_TRUE(behind.shown);
  EXPECT_FALSE(third.shown);
}

// A contestant filmed close with her head near the top of the picture, as on the runway: her
// tag would sit on the coins and settings buttons, so it fades; one a little lower keeps its own.
TEST_F(NameTagTest, ATagReachingIntoTheTopRowOfButtonsFades) {
  scenes::NameTagView& high = Tag("Halo", {-1.2f, 2.0f, -4});
  scenes::NameTagView& low = Tag("Bea", {1.2f, 0.6f, -4});
  Frames(1);
  scenes::NameTagView::LayOut(Camera(), kWindow, 0);
  EXPECT_FALSE(high.shown);
  EXPECT_TRUE(low.shown);
}

TEST_F(NameTagTest, TagsKeepAReadableSizeAndFarOnesFade) {
  scenes::NameTagView& close = Tag("Mika", {0, 0, -8.2f});   // under two units from the camera
  scenes::NameTagView& far = Tag("Bea", {3, 0, 60});          // across a hall
  scenes::NameTagView& middle = Tag("Juno", {-3, 0, 14});
  Frames(1);
  scenes::NameTagView::LayOut(Camera(), kWindow, 0);
  EXPECT_TRUE(close.shown);
  EXPECT_LT(close.targetScale, 0.6f) << "shrunk so as not to fill the screen";
  EXPECT_FALSE(far.shown) << "too small to read";
  EXPECT_TRUE(middle.shown);
  EXPECT_GT(middle.targetScale, 1.f) << "grown to the smallest readable size";
  // Eased: a layout with time passing moves a tag part of the way, never past its target.
  const float before = close.Owner().GetTransform().LocalScale().x;
  scenes::NameTagView::LayOut(Camera(50), kWindow, 0.05f);  // a narrower lens: a new target
  const float after = close.Owner().GetTransform().LocalScale().x, target = kPlacement.scale * close.targetScale;
  EXPECT_NE(after, before);
  EXPECT_LE(std::abs(after - target), std::abs(before - target));
}

}  // namespace
