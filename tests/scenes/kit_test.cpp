// The widget kit: a contact sheet of every widget and the two study screens, drawn offscreen at
// phone and tablet shapes (pictures go to the build folder's kit-sheets/), held to the look's
// rules; and the controls answering fingers.
#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_probe.h"
#include "scenes/kit_fixture.h"
#include "scenes/kit_sheets.h"

using namespace scenes::kit;

namespace {

constexpr glm::ivec2 kPhone{540, 960}, kTallPhone{540, 1260}, kTablet{768, 1024}, kReference{1080, 1920};

std::string Name(glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); }

bool Within(const engine::SceneObject* o, const engine::SceneObject& ancestor) {
  for (; o; o = o->Parent())
    if (o == &ancestor) return true;
  return false;
}

class KitLook : public KitTest {
 protected:
  // Where a widget draws, in canvas units: the union of its graphics' rects.
  engine::UiRect Drawn(const engine::SceneObject& widget) {
    engine::UiRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const engine::CanvasFrame& f : Ui().Frames())
      for (const engine::UiItem& item : f.items)
        if (item.visible && Within(item.object, widget)) r = {glm::min(r.min, item.bounds.min), glm::max(r.max, item.bounds.max)};
    return r;
  }

  // Every rule of the look that can be measured, on the canvas as laid out for `size`.
  void CheckLook(const Sheet& sheet, glm::ivec2 size) {
    SCOPED_TRACE(Name(size));
    const engine::Image picture = Picture(size);
    Save(picture, fmt::format("kit_{}_{}", sheet.root->Name(), Name(size)));
    // One screen canvas, one batch: icons, shapes and text all draw from the UI atlas.
    EXPECT_EQ(Ui().DrawCount(), 1u);
    EXPECT_EQ(R().LastStats().drawCalls, 1u);

    engine::UiProbe probe(Ui());
    std::vector<engine::Selectable*> controls;
    sheet.root->GetComponentsInChildren(controls);
    EXPECT_FALSE(controls.empty());
    for (engine::Selectable* c : controls) {
      const glm::vec2 box = RectOf(c->Owner()).Size();
      EXPECT_GE(std::min(box.x, box.y), size::kMinTouch) << c->Owner().DebugPath();
      EXPECT_TRUE(probe.OnScreen(c->Owner())) << c->Owner().DebugPath() << " is covered or off screen";
    }
    std::vector<engine::Text*> texts;
    sheet.root->GetComponentsInChildren(texts);
    for (engine::Text* t : texts) {
      const engine::TextLayout& laid = t->Layout();
      EXPECT_GE(laid.fontSize, size::kMinText) << t->Owner().DebugPath();
      EXPECT_TRUE(laid.fits) << t->Owner().DebugPath() << " \"" << t->GetText() << "\" is cut";
    }
    const engine::UiRect canvas = MainCanvas().Rect();
    for (std::size_t i = 0; i < sheet.widgets.size(); ++i) {
      const engine::UiRect a = Drawn(*sheet.widgets[i]);
      EXPECT_TRUE(canvas.Contains(a.min) && canvas.Contains(a.max)) << sheet.widgets[i]->DebugPath() << " leaves the screen";
      for (std::size_t j = i + 1; j < sheet.widgets.size(); ++j) {
        const engine::UiRect b = Drawn(*sheet.widgets[j]);
        EXPECT_FALSE(a.Intersect(b).Width() > 1 && a.Intersect(b).Height() > 1)
            << sheet.widgets[i]->DebugPath() << " overlaps " << sheet.widgets[j]->DebugPath();
      }
    }
    for (const ColourProbe& p : sheet.probes) {
      const engine::UiRect r = RectOf(*p.object).Rect();
      const auto window = Ui().LocalToWindow(*p.object, r.At(p.fraction) + p.offset);
      ASSERT_TRUE(window) << p.what;
      const glm::ivec4 got = PixelAt(picture, *window);
      const glm::ivec4 want = glm::ivec4(glm::round(p.colour * 255.f));
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 3) << p.what << " (channel " << k << ")";
    }
  }
};

TEST_F(KitLook, ContactSheetKeepsTheRulesAtPhoneAndTabletShapes) {
  const Sheet sheet = ContactSheet(Root());
  for (glm::ivec2 size : {kPhone, kTablet, kReference}) {
    Resize(size);
    CheckLook(sheet, size);
  }
  // Buttons go by the names they were given, so the playtest finds them.
  engine::UiProbe probe(Ui());
  for (const char* name : {"showBtn", "continueBtn", "watchBtn", "dressBtn", "outfitBtn", "boostBtn", "closeBtn",
                           "musicSwitch", "volumeSlider"}) {
    engine::SceneObject* found = probe.Find(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->Name(), name);
    EXPECT_NE(found->GetComponent<engine::Selectable>(), nullptr) << name;
  }
}

TEST_F(KitLook, StudyScreensHoldTogetherOnEveryShape) {
  for (int screen = 0; screen < 2; ++screen) {
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(Root().Children())) engine::Destroy(*child);
    Frames(1);
    const Sheet sheet = screen == 0 ? HudScreen(Root()) : ResultsScreen(Root());
    for (glm::ivec2 size : {kPhone, kTallPhone, kTablet}) {
      Resize(size);
      CheckLook(sheet, size);
    }
  }
}

TEST_F(KitTest, ControlsAnswerFingers) {
  Resize({1080, 1920});  // one window pixel per canvas unit
  ButtonParts start = PillButton(Root(), "startBtn", "Start", Role::Lead);
  Place(start.object, {0.5f, 0.5f}, {0, 600});
  int clicks = 0;
  start.button.onClick.Add([&] { ++clicks; });
  SwitchParts music = Switch(Root(), "musicSwitch", false);
  Place(music.object, {0.5f, 0.5f}, {0, 300});
  std::vector<bool> flips;
  music.toggle.onValueChanged.Add([&](bool on) { flips.push_back(on); });
  SliderParts volume = VolumeSlider(Root(), "volumeSlider", 0.5f);
  ToastParts toast = Toast(Root(), "toast", "Saved");
  Place(toast.object, {0.5f, 0.5f}, {0, -400});
  Frames(1);
  engine::UiProbe probe(Ui());

  Tap(*probe.Centre(start.object));
  EXPECT_EQ(clicks, 1);

  engine::SceneObject& knob = *music.object.Find("Knob");
  const float offX = RectOf(knob).anchoredPosition.x;
  Tap(*probe.Centre(music.object));
  EXPECT_EQ(flips, std::vector<bool>{true});
  Seconds(SwitchLook::kSlideSeconds + 0.05);
  EXPECT_FLOAT_EQ(RectOf(knob).anchoredPosition.x, -offX) << "the knob went to the on side";
  EXPECT_EQ(music.object.GetComponent<engine::RoundedRect>()->color, colour::kMint);

  // The slider's ends are the knob's ends: a finger there sets 0 or 1, and the knob lands under
  // the finger anywhere in between. The touch area reaches past the ends to the knob's edge.
  const engine::UiRect travel = RectOf(volume.object).Rect();
  auto at = [&](float x) { return *Ui().LocalToWindow(volume.object, {x, 0}); };
  const float cases[][2] = {{0.25f, 0.25f}, {1, 1}, {0, 0}, {0.75f, 0.75f}};
  for (const auto& c : cases) {
    const glm::vec2 finger = at(travel.min.x + travel.Width() * c[0]);
    Tap(finger);
    EXPECT_NEAR(volume.slider.Value(), c[1], 1e-3f);
    Ui().Layout();
    EXPECT_NEAR(probe.Centre(*volume.object.Find("Knob"))->x, finger.x, 1.f);
  }
  Tap(at(travel.min.x - 40));
  EXPECT_FLOAT_EQ(volume.slider.Value(), 0.f) << "a touch on the knob's outer half at the start";

  toast.pop.Show("Saved again", 0.5f);
  EXPECT_EQ(toast.text.GetText(), "Saved again");
  EXPECT_LT(toast.object.GetTransform().LocalScale().x, 1.f);
  Seconds(ToastPop::kPopSeconds + 0.1);
  EXPECT_FLOAT_EQ(toast.object.GetTransform().LocalScale().x, 1.f);
  EXPECT_TRUE(toast.object.ActiveSelf());
  Seconds(0.5 + ToastPop::kFadeSeconds + 0.1);
  EXPECT_FALSE(toast.object.ActiveSelf()) << "gone by itself";
}

TEST(KitIcons, ResampleAveragesByCoverageSoEdgesKeepTheirColour) {
  // Left half opaque red, right half clear black.
  engine::Image picture{4, 2, {}};
  for (int i = 0; i < 8; ++i) {
    const bool left = i % 4 < 2;
    picture.rgba.insert(picture.rgba.end(), {std::uint8_t(left ? 255 : 0), 0, 0, std::uint8_t(left ? 255 : 0)});
  }
  const engine::Image one = Resample(picture, 1, 1);
  EXPECT_EQ(one.rgba, (std::vector<std::uint8_t>{255, 0, 0, 128})) << "half covered, and no darker for it";
  const engine::Image halves = Resample(picture, 2, 1);
  EXPECT_EQ(halves.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0}));
  // Enlarged, the edge blends coverage and keeps the colour.
  engine::Image wide = Resample(picture, 8, 1);
  EXPECT_EQ(wide.Pixel(0, 0)[3], 255);
  EXPECT_EQ(wide.Pixel(4, 0)[0], 255);
  EXPECT_GT(wide.Pixel(4, 0)[3], 0);
  EXPECT_LT(wide.Pixel(4, 0)[3], 255);
  EXPECT_EQ(wide.Pixel(7, 0)[3], 0);
}

}  // namespace
