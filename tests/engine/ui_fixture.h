#pragma once
// A fresh engine with the UI installed, a 1080 x 1920 window (one window pixel per canvas
// unit) and one screen canvas, plus fingers that act through the engine's input.

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    E().GetInput().screenSize = {1080, 1920};
    ui_ = std::make_unique<engine::UiSystem>(E());
    root_ = &engine::CreateObject("Screen");
    root_->AddComponent<engine::RectTransform>();
    canvas_ = &root_->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    ui_.reset();
    EngineTest::TearDown();
  }

  engine::UiSystem& Ui() { return *ui_; }
  engine::SceneObject& Root() { return *root_; }
  engine::Canvas& MainCanvas() { return *canvas_; }

  // A UI object pinned by its centre at `centre` of its parent (canvas units from the bottom left).
  engine::SceneObject& At(const char* name, glm::vec2 centre, glm::vec2 size, engine::SceneObject* parent = nullptr) {
    auto& o = engine::CreateUiObject(name, parent ? parent : root_, size);
    auto* rt = o.GetComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    return o;
  }

  void Tap(glm::vec2 p, std::int64_t finger = 1) {
    E().GetInput().FingerDown(finger, p);
    Frames(1);
    E().GetInput().FingerUp(finger, p);
    Frames(1);
  }
  // Presses at `from`, moves to `to` over `steps` frames, and (unless told not to) lifts.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10, bool lift = true, std::int64_t finger = 1) {
    E().GetInput().FingerDown(finger, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      E().GetInput().FingerMove(finger, from + (to - from) * (static_cast<float>(i) / steps));
      Frames(1);
    }
    if (!lift) return;
    E().GetInput().FingerUp(finger, to);
    Frames(1);
  }

 private:
  std::unique_ptr<engine::UiSystem> ui_;
  engine::SceneObject* root_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
};
