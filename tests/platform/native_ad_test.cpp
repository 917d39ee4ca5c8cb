/*
 * Loads native ads and registers scene objects as their parts, then taps the screen to see which
 * touches count as clicks. The ad brings texts and textures, while the game supplies the objects
 * that show them, so registration has to refuse whatever a finger could not reach. The fixture
 * builds the UI system and a canvas over the engine and starts the SDK before each test. After
 * objects are made, a frame runs before they are registered, and payments and clicks are read
 * after a further frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/mobile_ads_sdk.h"
#include "services_fixture.h"

namespace {

using platform::ads::AdError;
using platform::ads::NativeAd;

// The native loader over a real screen canvas, so that a registered part is touched as a
// player's finger touches it.
class NativeAdTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    WriteServices(R"({"load_seconds": 0.5})");
    E().GetInput().screenSize = {1080, 1920};
    ui_ = std::make_unique<engine::UiSystem>(E());
    root_ = &engine::CreateObject("Screen");
    root_->AddComponent<engine::RectTransform>();
    root_->AddComponent<engine::Canvas>();
    // The callback is optional: null starts the SDK without a report.
    platform::ads::MobileAds().Initialize(nullptr);
    Frames(1);
  }
  void TearDown() override {
    // The UI system was built on the engine, so it goes before the base class takes the services
    // down.
    ui_.reset();
    ServicesTest::TearDown();
  }

  // A 100 x 100 part centred at `centre` (canvas units, one a window pixel), drawn by an image.
  engine::SceneObject& Part(const char* name, glm::vec2 centre, engine::SceneObject* parent = nullptr) {
    auto& o = engine::CreateUiObject(name, parent ? parent : root_, {100, 100});
    auto* rt = o.GetComponent<engine::RectTransform>();
    // Anchored to a corner of the parent, so that for a child of the root the position is the same
    // point that Tap uses.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    o.AddComponent<engine::UiImage>();
    return o;
  }

  // A frame runs between press and release, so that the UI sees them as two separate steps.
  void Tap(glm::vec2 p) {
    E().GetInput().FingerDown(1, p);
    Frames(1);
    E().GetInput().FingerUp(1, p);
    Frames(1);
  }

  std::unique_ptr<engine::UiSystem> ui_;
  engine::SceneObject* root_ = nullptr;
};

TEST_F(NativeAdTest, DeliversAnAdWhosePartsTakeTouches) {
  auto loader = platform::ads::MobileAds().CreateNativeAdLoader("nt");
  std::shared_ptr<NativeAd> ad;
  std::string unit;
  int clicks = 0, paid = 0;
  loader->onLoaded = [&](const std::string& u, std::shared_ptr<NativeAd> a) {
    unit = u;
    ad = std::move(a);
  };
  loader->onClicked = [&] { ++clicks; };
  loader->LoadAd();
  Seconds(0.4);
  EXPECT_FALSE(ad);
  // 0.4 s was short of the 0.5 s load time; the total of 0.6 s is past it.
  Seconds(0.2);
  ASSERT_TRUE(ad);
  EXPECT_EQ(unit, "nt");
  EXPECT_FALSE(ad->Headline().empty());
  EXPECT_FALSE(ad->Body().empty());
  EXPECT_FALSE(ad->CallToAction().empty());
  ASSERT_TRUE(ad->IconTexture());
  EXPECT_GT(ad->IconTexture()->Width(), 0);
  // Four bytes a pixel, one for each of red, green, blue and alpha.
  EXPECT_EQ(ad->IconTexture()->Pixels().rgba.size(), static_cast<std::size_t>(ad->IconTexture()->Width() * ad->IconTexture()->Height() * 4));
  ASSERT_TRUE(ad->AdChoicesLogoTexture());
  ASSERT_EQ(ad->ImageTextures().size(), 1u);
  ad->onPaid = [&](const platform::ads::AdValue& v) {
    ++paid;
    EXPECT_GT(v.valueMicros, 0);
  };

  engine::SceneObject& icon = Part("icon", {200, 200});
  // Each object from here on lacks one thing a touch needs: an image, being active, an enabled
  // image, a touchable image, a group that takes touches, or a place under the canvas.
  engine::SceneObject& bare = engine::CreateUiObject("bare", root_, {100, 100});
  engine::SceneObject& off = Part("off", {400, 200});
  off.SetActive(false);
  engine::SceneObject& disabled = Part("disabled", {600, 200});
  disabled.GetComponent<engine::UiImage>()->SetEnabled(false);
  engine::SceneObject& untouchable = Part("untouchable", {800, 200});
  untouchable.GetComponent<engine::UiImage>()->touchable = false;
  engine::SceneObject& group = Part("group", {200, 600});
  group.AddComponent<engine::FadeGroup>().blocksTouches = false;
  engine::SceneObject& passThrough = Part("passThrough", {200, 600}, &group);
  engine::SceneObject& loose = engine::CreateObject("loose");
  loose.AddComponent<engine::UiImage>();
  Frames(1);

  EXPECT_TRUE(ad->RegisterIcon(icon));
  for (engine::SceneObject* refused : {&bare, &off, &disabled, &untouchable, &passThrough, &loose})
    EXPECT_FALSE(ad->RegisterHeadline(*refused)) << refused->Name();
  // Returns how many were accepted. The icon counts though it is registered already; the bare
  // object and the null are passed over.
  EXPECT_EQ(ad->RegisterImages({&icon, &bare, nullptr}), 1);
  Frames(1);
  EXPECT_EQ(paid, 1) << "one impression, however many parts";

  // The middle of the icon, which spans 150 to 250 in both directions.
  Tap({200, 200});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  Tap({900, 900});  // beside the ad
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // A destroyed ad takes no more touches and refuses registrations.
  ad->Destroy();
  Frames(1);
  // The same spot that gave a click before, so only the destruction can account for the unchanged
  // count.
  Tap({200, 200});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ad->RegisterIcon(icon));
}

TEST_F(NativeAdTest, NoFillReportsAFailure) {
  // Replaces the settings written in SetUp. The SDK has started by then, but the next load goes by
  // the new ones.
  WriteServices(R"({"load_seconds": 0.5, "no_fill": ["native"]})");
  auto loader = platform::ads::MobileAds().CreateNativeAdLoader("nt");
  int failed = 0, loaded = 0;
  loader->onFailed = [&](const AdError& e) { failed = e.code; };
  loader->onLoaded = [&](const std::string&, std::shared_ptr<NativeAd>) { ++loaded; };
  loader->LoadAd();
  Seconds(0.6);
  EXPECT_EQ(failed, platform::ads::MobileAdsSdk::kNoFill);
  EXPECT_EQ(loaded, 0);
}

}  // namespace
