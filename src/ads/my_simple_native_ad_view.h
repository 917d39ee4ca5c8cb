#pragma once
// MySimpleNativeAdView: a native-ad layout without image or rating rendering of its own.

#include "ads/native_ad_view.h"

namespace Kestal::Ads::ScenarioExample {

class MySimpleNativeAdView : public NativeAdView {
 protected:
  void ImageViewRender() override {}
  void RatingViewRender() override {}
};

}  // namespace Kestal::Ads::ScenarioExample
