/*
 * Drives screens for the tests by name, with the local services reset before and after each one.
 * Find lays the screen out first, and the visibility check, the text reading and the tap all build
 * on it, so they work from current positions. PlayFrames then steps the engine to let a transition
 * finish.
 */
#include "scenes/screens_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_probe.h"
#include "platform/local/reset_services.h"
#include "scenes/kit/kit.h"

void ScreensTest::SetUp() {
  KitTest::SetUp();
  platform::local::ResetServices();
}

void ScreensTest::TearDown() {
  platform::local::ResetServices();
  KitTest::TearDown();
}

engine::SceneObject* ScreensTest::Find(const std::string& name) {
  Ui().Layout();
  return engine::UiProbe(Ui()).Find(name);
}

bool ScreensTest::Seen(const std::string& name) {
  engine::SceneObject* o = Find(name);
  return o && engine::UiProbe(Ui()).OnScreen(*o);
}

// A missing object reads as "", the same as an empty label.
std::string ScreensTest::TextOf(const std::string& name) {
  engine::SceneObject* o = Find(name);
  return o ? engine::UiProbe(Ui()).TextOf(*o) : "";
}

// A failed assert leaves only this function; the calling test carries on.
void ScreensTest::TapNamed(const std::string& name) {
  engine::SceneObject* o = Find(name);
  ASSERT_NE(o, nullptr) << "no " << name;
  ASSERT_TRUE(engine::UiProbe(Ui()).OnScreen(*o)) << name << " is not on screen";
  const auto centre = engine::UiProbe(Ui()).Centre(*o);
  ASSERT_TRUE(centre) << name;
  Tap(*centre);
}

void ScreensTest::PlayFrames(double seconds) {
  // Rounds up to whole frames. The 1e-9 absorbs division error: at 1/60 a frame, 0.5 seconds stays
  // 30 steps even if the quotient lands just above 30.
  const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-9));
  for (int i = 0; i < frames; ++i) E().Step(kFrame);
}

void ScreensTest::ExpectReadable(engine::SceneObject& root) {
  Ui().Layout();
  std::vector<engine::Text*> texts;
  root.GetComponentsInChildren(texts);
  for (engine::Text* t : texts) {
    if (!t->IsActiveAndEnabled() || t->GetText().empty()) continue;
    const engine::TextLayout& laid = t->Layout();
    EXPECT_GE(laid.fontSize, scenes::kit::size::kMinText) << t->Owner().DebugPath();
    EXPECT_TRUE(laid.fits) << t->Owner().DebugPath() << " \"" << t->GetText() << "\" is cut";
  }
  std::vector<engine::Selectable*> controls;
  root.GetComponentsInChildren(controls);
  for (engine::Selectable* c : controls) {
    if (!c->IsActiveAndEnabled()) continue;
    const glm::vec2 box = scenes::kit::RectOf(c->Owner()).Size();
    EXPECT_GE(std::min(box.x, box.y), scenes::kit::size::kMinTouch) << c->Owner().DebugPath();
  }
}
