#pragma once
// NativeAdView: the parts of one native-ad layout, and the binding of a loaded native ad to them.
//
// Every part that the ad makes clickable must be able to take touches (a touchable graphic on its
// object, which is what the SDK checks when it registers the part). The first frame checks this:
// a required part that cannot ends the check with MissingComponentError; an image slot or an
// optional label that cannot is warned about and switched off, so rendering skips it.
// AdRender fails with RegisterNativeAdviewException naming the first part the SDK refused. The
// bound ad is destroyed when another is bound and when the view goes. Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace platform::ads {
class NativeAd;
}

namespace Kestal::Ads {

class NativeAdView : public engine::Component {
 public:
  class RegisterNativeAdviewException : public std::runtime_error {
   public:
    explicit RegisterNativeAdviewException(const std::string& part) : std::runtime_error(part) {}
  };
  class MissingComponentError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Required parts.
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::Text> headline;
  engine::Ref<engine::UiImage> adChoises;
  engine::Ref<engine::Button> callToAction;
  engine::Ref<engine::Text> callToActionText;
  std::vector<engine::Ref<engine::SceneObject>> imageViews;
  // Optional parts; each may be unassigned.
  engine::Ref<engine::Text> advertiser, bodyText, store, price;
  engine::Ref<engine::SceneObject> ratingView;

  engine::Routine OnFirstFrame() override;
  void OnDestroyed() override;

  void AdRender(std::shared_ptr<platform::ads::NativeAd> nativeAd);
  const std::shared_ptr<platform::ads::NativeAd>& BoundAd() const { return _nativeAd; }

  // Whether `object` can take touches: a touchable graphic on it.
  static bool CanTakeTouches(const engine::SceneObject& object);

 protected:
  virtual void ImageViewRender() = 0;
  virtual void RatingViewRender() = 0;

 private:
  void DestroyBoundAd();

  std::shared_ptr<platform::ads::NativeAd> _nativeAd;
};

}  // namespace Kestal::Ads
