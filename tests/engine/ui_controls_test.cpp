// Buttons, sliders, toggles and text fields, driven by fingers and by code.
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/fade_group.h"
#include "ui_fixture.h"

using namespace engine;

TEST_F(UiTest, SliderRaisesItsEventWhenCodeSetsTheValueToo) {
  auto& o = At("volume", {540, 960}, {800, 120});
  o.AddComponent<RoundedRect>();
  auto& fill = CreateUiObject("Fill", &o);
  auto& slider = o.AddComponent<Slider>();
  slider.fill = fill.GetComponent<RectTransform>();
  slider.SetRange(0, 10, false);
  std::vector<float> seen;
  slider.onValueChanged.Add([&](float v) { seen.push_back(v); });

  slider.SetValue(2.5f);
  slider.SetValue(2.5f);              // no change, no event
  slider.SetValueWithoutNotify(7);    // silent, but the fill follows
  EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.7f);
  slider.SetValue(99);                // clamped
  slider.wholeNumbers = true;
  slider.SetValue(3.4f);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 3}));

  // A tap a quarter along the track jumps there; a drag follows the finger.
  seen.clear();
  Tap({140 + 480, 960});
  EXPECT_FLOAT_EQ(slider.Value(), 6);
  Drag({340, 960}, {140 + 720, 960});
  EXPECT_FLOAT_EQ(slider.Value(), 9);
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 9);
  // Not interactable: fingers do nothing, code still works and still notifies.
  slider.interactable = false;
  Tap({140, 960});
  EXPECT_FLOAT_EQ(slider.Value(), 9);
  slider.SetValue(1);
  EXPECT_FLOAT_EQ(seen.back(), 1);
}

TEST_F(UiTest, ButtonClicksOnReleaseOverItAndTintsByState) {
  auto& o = At("startBtn", {540, 300}, {400, 140});
  auto& shape = o.AddComponent<RoundedRect>();
  auto& button = o.AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Tap({540, 300});
  EXPECT_EQ(clicks, 1);
  // Pressed: tinted; lifted elsewhere: no click.
  E().GetInput().FingerDown(1, {540, 300});
  Frames(1);
  EXPECT_EQ(shape.tint, button.pressedTint);
  E().GetInput().FingerUp(1, {540, 900});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shape.tint, button.normalTint);
  // A fade group above that is not interactable turns it off, and it still blocks.
  o.AddComponent<FadeGroup>().interactable = false;
  Tap({540, 300});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shape.tint, button.disabledTint);
  EXPECT_EQ(Ui().HitTest({540, 300})->object, &o);
}

TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
  auto& group = Root().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto& o = At("Tab", {200.f + 300 * i, 1700}, {200, 120});
    o.AddComponent<RoundedRect>();
    auto& check = CreateUiObject("Check", &o).AddComponent<RoundedRect>();
    auto& t = o.AddComponent<Toggle>();
    t.checkmark = &check;
    t.SetGroup(&group);
    t.onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(&t);
  }
  toggles[0]->SetIsOn(true);
  Tap({500, 1700});
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_EQ(group.Active(), toggles[1]);
  Tap({500, 1700});  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_FALSE(toggles[0]->checkmark->Enabled());
  EXPECT_TRUE(toggles[1]->checkmark->Enabled());
  group.allowSwitchOff = true;
  Tap({500, 1700});
  EXPECT_EQ(group.Active(), nullptr);
}

TEST_F(UiTest, TextFieldTakesTypingWhileFocusedUpToItsLimit) {
  auto& o = At("nameField", {540, 1000}, {600, 120});
  o.AddComponent<RoundedRect>();
  auto& view = CreateUiObject("Text", &o, {560, 100}).AddComponent<Text>("", 48);
  auto& hint = CreateUiObject("Hint", &o, {560, 100}).AddComponent<Text>("Your name", 48);
  auto& caretObject = CreateUiObject("Caret", &view.Owner(), {4, 50});
  auto& caret = caretObject.AddComponent<RoundedRect>();
  auto& field = o.AddComponent<TextField>();
  field.textView = &view;
  field.placeholder = &hint;
  field.caret = &caret;
  field.maxLength = 5;
  std::vector<std::string> changes;
  field.onValueChanged.Add([&](const std::string& v) { changes.push_back(v); });
  std::vector<bool> keyboard;
  TextField::keyboardHook = [&](bool on) { keyboard.push_back(on); };

  Ui().TypeText("ignored");  // nothing has the focus
  Tap({540, 1000});
  ASSERT_TRUE(field.Focused());
  Ui().TypeText("Mi");
  Ui().TypeText("ka\xC3\xA9xyz");  // one code point over the limit, then more
  Ui().Backspace();
  EXPECT_EQ(field.Value(), "Mika");
  EXPECT_EQ(view.GetText(), "Mika");
  EXPECT_FALSE(hint.Enabled());
  EXPECT_TRUE(caret.Enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Mi", "Mika\xC3\xA9", "Mika"}));
  // A press elsewhere takes the focus and the keyboard away.
  Tap({540, 200});
  EXPECT_FALSE(field.Focused());
  EXPECT_FALSE(caret.Enabled());
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
  TextField::keyboardHook = nullptr;
}
