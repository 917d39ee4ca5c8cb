// The native ad layout takes a real house native ad from the local mobile-ads SDK: every part
// passes the view's first-frame check and the SDK's registration, and shows the ad's assets.
#include <memory>

#include "ads/native_ad_view.h"
#include "engine/ui/graphics/image.h"
#include "platform/ads/mobile_ads_sdk.h"
#include "platform/services_config.h"
#include "scenes/ads/native_ad_layout.h"
#include "scenes/screens_fixture.h"

namespace {

class NativeAdLayoutTest : public ScreensTest {
 protected:
  // A native ad as the secondary provider gets one.
  std::shared_ptr<platform::ads::NativeAd> LoadAd() {
    platform::ads::MobileAdsSdk& sdk = platform::ads::MobileAds();
    bool started = false;
    sdk.Initialize([&started](const platform::ads::InitializationStatus* status) { started = status != nullptr; });
    std::shared_ptr<platform::ads::NativeAd> ad;
    auto loader = sdk.CreateNativeAdLoader("house-native");
    loader->onLoaded = [&ad](const std::string&, std::shared_ptr<platform::ads::NativeAd> loaded) { ad = std::move(loaded); };
    Seconds(0.5);
    EXPECT_TRUE(started);
    loader->LoadAd();
    Seconds(platform::Services().loadSeconds + 0.5);
    return ad;
  }
};

TEST_F(NativeAdLayoutTest, EveryPartTakesTheAdAndItsTouches) {
  auto& view = scenes::ads::BuildNativeAdLayout(Root());
  view.Owner().SetActive(true);
  Frames(2);  // the view's first-frame check
  for (engine::Text* part : {view.advertiser.TryGet(), view.bodyText.TryGet(), view.store.TryGet(), view.price.TryGet()}) {
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->Owner().ActiveInHierarchy()) << part->Owner().DebugPath() << " was switched off";
  }
  ASSERT_EQ(view.imageViews.size(), 1u);
  EXPECT_TRUE(view.imageViews[0]->ActiveInHierarchy());

  std::shared_ptr<platform::ads::NativeAd> ad = LoadAd();
  ASSERT_NE(ad, nullptr);
  EXPECT_NO_THROW(view.AdRender(ad));
  Frames(1);
  EXPECT_EQ(view.headline->GetText(), ad->Headline());
  EXPECT_EQ(view.callToActionText->GetText(), ad->CallToAction());
  EXPECT_EQ(view.bodyText->GetText(), ad->Body());
  EXPECT_EQ(view.price->GetText(), ad->Price());
  EXPECT_TRUE(view.icon->sprite.has_value());
  EXPECT_TRUE(view.adChoises->sprite.has_value());
  EXPECT_TRUE(Seen("NativeAd/AdMark"));
  EXPECT_TRUE(Seen("NativeAd/callToAction"));
  ExpectReadable(view.Owner());
  Save(Picture({540, 960}), "native_ad");
}

}  // namespace
