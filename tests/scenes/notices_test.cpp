// The no-ads and no-internet notices with the real notice manager: each grows in when its event
// comes, reads well at every screen shape, and goes when its exit button is tapped.
#include "engine/ui/ui_probe.h"
#include "events/ui_notif_event.h"
#include "scenes/notices.h"
#include "scenes/screens_fixture.h"
#include "services/ui_notif_manager.h"

namespace {

constexpr glm::ivec2 kShapes[] = {{540, 960}, {540, 1260}, {768, 1024}};

struct NoticeCase {
  const char* panel;
  void (*raise)(bool);
  const char* message;
  std::vector<const char*> buttons;  // the last one closes it
};

class NoticesTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    scenes::BuildNotices();
    Frames(1);
  }
};

TEST_F(NoticesTest, EachNoticeGrowsInReadsWellAndItsExitTakesItAway) {
  const NoticeCase cases[] = {
      {"noAdsPanel", UINotifEvent::OnHandleNoAds, "No ads available right now", {"noAdsExitButton"}},
      {"noInternetPanel", UINotifEvent::OnHandleNoInternet, "Check your Wi-Fi", {"internetSettingButton", "noInternetExitButton"}},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.panel);
    EXPECT_FALSE(Seen(c.panel));
    c.raise(true);
    engine::SceneObject* panel = Find(c.panel);
    ASSERT_NE(panel, nullptr);
    engine::SceneObject& card = *panel->Children().front();
    EXPECT_EQ(card.GetTransform().LocalScale().x, 0.f);  // the card grows, the veil does not
    PlayFrames(0.4);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 1.f);
    EXPECT_NE(TextOf(c.panel).find(c.message), std::string::npos);
    for (glm::ivec2 size : kShapes) {
      Resize(size);
      for (const char* b : c.buttons) EXPECT_TRUE(Seen(b)) << b << " at " << size.x << "x" << size.y;
      ExpectReadable(*panel);
      Save(Picture(size), fmt::format("notice_{}_{}x{}", c.panel, size.x, size.y));
    }
    Resize(kShapes[0]);
    for (const char* b : c.buttons) TapNamed(b);  // the settings button leaves the notice up
    PlayFrames(0.4);
    EXPECT_FALSE(panel->ActiveInHierarchy());
  }
}

// A hide that comes while the notice is still growing takes it away all the same.
TEST_F(NoticesTest, HideDuringTheGrowthWins) {
  UINotifEvent::OnHandleNoAds(true);
  PlayFrames(0.1);
  UINotifEvent::OnHandleNoAds(false);
  PlayFrames(0.4);
  EXPECT_FALSE(Find("noAdsPanel")->ActiveInHierarchy());
}

}  // namespace
