#pragma once
// The layout of one native ad, in the kit's look, with the parts of a MySimpleNativeAdView: the
// icon, headline, ad-choices mark, call to action (a button and its label), one wide image, the
// advertiser, body, store and price, and the "Ad" mark. Every part the ad makes clickable takes
// touches, as the SDK's registration asks. The layout is built hidden: the provider shows it
// once an ad has been bound to it. Main thread.

#include <string>

#include "ads/my_simple_native_ad_view.h"
#include "engine/scene/scene_object.h"

namespace scenes::ads {

inline constexpr glm::vec2 kNativeAdSize{960, 1020};

Kestal::Ads::ScenarioExample::MySimpleNativeAdView& BuildNativeAdLayout(engine::SceneObject& parent,
                                                                        std::string name = "NativeAd");

}  // namespace scenes::ads
