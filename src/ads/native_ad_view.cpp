/*
 * Binds a loaded native ad to the layout's parts and registers the parts in use with the ads SDK.
 * The first-frame check switches off optional labels that cannot take touches, and AdRender reads
 * that active state back, so the check has to run before a render for such a label to be left out.
 * The bound ad is held from AdRender until the next bind or the view's destruction, both of which
 * release it through DestroyBoundAd.
 */
#include "ads/native_ad_view.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/ads/mobile_ads_sdk.h"

namespace Kestal::Ads {
namespace {

constexpr const char* kTouchKind = "touchable Graphic";

std::string MissingText(const char* label) { return fmt::format("NativeAdView: Missing {} on {}", kTouchKind, label); }

void ShowTexture(engine::UiImage& image, std::shared_ptr<engine::Texture> texture) {
  // Without a texture the old sprite is cleared, so a previous ad's picture does not stay on
  // screen.
  if (!texture) return image.sprite.reset();
  engine::Sprite sprite;
  // The size is read before the texture is moved into the sprite; a 128 by 64 texture gives a
  // sprite of size 128 by 64.
  sprite.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  sprite.texture = std::move(texture);
  image.sprite = std::move(sprite);
}

void Register(bool accepted, const char* part) {
  if (!accepted) throw NativeAdView::RegisterNativeAdviewException(part);
}

}  // namespace

bool NativeAdView::CanTakeTouches(const engine::SceneObject& object) {
  std::vector<engine::Graphic*> graphics;
  object.GetComponents(graphics);
  for (const engine::Graphic* g : graphics)
    if (g->touchable) return true;
  return false;
}

engine::Routine NativeAdView::OnFirstFrame() {
  const std::pair<engine::SceneObject*, const char*> required[] = {
      {&icon->Owner(), "Icon"}, {&headline->Owner(), "title"}, {&adChoises->Owner(), "adChoises"},
      {&callToAction->Owner(), "callToAction"}};
  // The first required part that fails ends the routine by exception, so the image and optional
  // checks below do not run then.
  for (const auto& [object, label] : required)
    if (!CanTakeTouches(*object)) throw MissingComponentError(MissingText(label));
  for (const auto& slot : imageViews) {
    engine::SceneObject* object = slot.TryGet();
    // An unassigned slot is passed over silently; the warning is for an object that is there but
    // has no touchable graphic.
    if (!object || CanTakeTouches(*object)) continue;
    engine::log::Warn("{}", MissingText("imageView"));
    object->SetActive(false);
  }
  const std::pair<engine::Text*, const char*> optional[] = {
      {advertiser.TryGet(), "advertiser"}, {bodyText.TryGet(), "bodyText"}, {store.TryGet(), "store"},
      {price.TryGet(), "price"}};
  for (const auto& [label, name] : optional) {
    if (!label || CanTakeTouches(label->Owner())) continue;
    engine::log::Warn("{}", MissingText(name));
    label->Owner().SetActive(false);
  }
  return {};
}

void NativeAdView::AdRender(std::shared_ptr<platform::ads::NativeAd> nativeAd) {
  DestroyBoundAd();
  // The ad is stored before any part is registered, so when a refused part throws halfway, the ad
  // stays bound and is still destroyed by the next bind or by OnDestroyed.
  _nativeAd = std::move(nativeAd);
  platform::ads::NativeAd& ad = *_nativeAd;
  ShowTexture(*icon, ad.IconTexture());
  Register(ad.RegisterIcon(icon->Owner()), "icon");
  headline->SetText(ad.Headline());
  Register(ad.RegisterHeadline(headline->Owner()), "headline");
  ShowTexture(*adChoises, ad.AdChoicesLogoTexture());
  Register(ad.RegisterAdChoicesLogo(adChoises->Owner()), "adChoises");
  callToActionText->SetText(ad.CallToAction());
  Register(ad.RegisterCallToAction(callToAction->Owner()), "callToAction");
  if (!imageViews.empty()) {
    ImageViewRender();
    std::vector<engine::SceneObject*> objects;
    for (const auto& slot : imageViews)
      if (auto* object = slot.TryGet()) objects.push_back(object);
    ad.RegisterImages(objects);  // how many took does not matter
  }
  using Text = std::string (platform::ads::NativeAd::*)() const;
  using Registration = bool (platform::ads::NativeAd::*)(engine::SceneObject&);
  // Each row pairs a label with the ad's getter and the matching registration as member pointers,
  // so one loop handles all four labels in the same way.
  const struct {
    engine::Text* label;
    Text text;
    Registration registration;
    const char* part;
  } optional[] = {
      {advertiser.TryGet(), &platform::ads::NativeAd::Advertiser, &platform::ads::NativeAd::RegisterAdvertiser, "advertiser"},
      {bodyText.TryGet(), &platform::ads::NativeAd::Body, &platform::ads::NativeAd::RegisterBody, "bodyText"},
      {store.TryGet(), &platform::ads::NativeAd::Store, &platform::ads::NativeAd::RegisterStore, "store"},
      {price.TryGet(), &platform::ads::NativeAd::Price, &platform::ads::NativeAd::RegisterPrice, "price"}};
  for (const auto& part : optional) {
    // Registering a label that is switched off could be refused, and a refusal here throws and
    // ends the whole render.
    if (!part.label || !part.label->Owner().ActiveSelf() || !part.label->Enabled()) continue;
    part.label->SetText((ad.*part.text)());
    Register((ad.*part.registration)(part.label->Owner()), part.part);
  }
  if (auto* rating = ratingView.TryGet(); rating && rating->ActiveSelf()) RatingViewRender();
}

void NativeAdView::OnDestroyed() { DestroyBoundAd(); }

void NativeAdView::DestroyBoundAd() {
  // Destroy is called explicitly because BoundAd hands out the shared pointer: dropping this
  // reference alone would not release the ad while someone else keeps a copy.
  if (_nativeAd) _nativeAd->Destroy();
  _nativeAd.reset();
}

}  // namespace Kestal::Ads
