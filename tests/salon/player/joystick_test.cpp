// The stick under a real finger, on a screen canvas: the push is read from the middle of the base,
// however the layout pins it.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui_fixture.h"
#include "salon/player/joystick.h"

namespace {

class JoystickTest : public UiTest {
 protected:
  // A 300-wide base whose pivot is at `pivot`, its rect's middle at (250, 250) of the canvas.
  Joystick& Stick(glm::vec2 pivot) {
    auto& base = At("Base", glm::vec2(100) + 300.f * pivot, {300, 300});
    base.GetComponent<engine::RectTransform>()->pivot = pivot;
    base.AddComponent<engine::UiImage>();  // what the finger lands on
    auto& knob = At("Knob", {0, 0}, {100, 100}, &base);
    knob.GetComponent<engine::RectTransform>()->anchorMin = knob.GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.5f};
    auto& rim = At("Boundary", {0, 0}, {1, 1}, &base);
    rim.GetComponent<engine::RectTransform>()->anchorMin = rim.GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.5f};
    rim.GetComponent<engine::RectTransform>()->anchoredPosition = {100, 0};
    auto& stick = base.AddComponent<Joystick>();
    stick.joystickObj = base;
    stick.dragObj = knob;
    stick.boundary = rim;
    Frames(2);
    return stick;
  }
  static glm::vec2 Knob(const Joystick& s) { return s.dragObj->GetComponent<engine::RectTransform>()->anchoredPosition; }
};

TEST_F(JoystickTest, AThumbPushingUpFromTheMiddleWalksStraightUpWhereverThePivotIs) {
  for (const glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0), glm::vec2(1, 0)}) {
    SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << ", " << pivot.y);
    Joystick& stick = Stick(pivot);
    Drag({250, 250}, {250, 400}, 10, false);
    EXPECT_NEAR(stick.direction().x, 0, 1e-4f);
    EXPECT_NEAR(stick.direction().y, 1, 1e-4f);
    // The knob stops on the rim, straight above the middle.
    EXPECT_NEAR(Knob(stick).x, 0, 1e-3f);
    EXPECT_NEAR(Knob(stick).y, 100, 1e-3f);
    E().GetInput().FingerUp(1, {250, 400});
    Frames(1);
    EXPECT_EQ(stick.direction(), glm::vec3(0));
    engine::Destroy(stick.Owner());
    Frames(1);
  }
}

}  // namespace
