/*
 * Serves native ads, which the game draws with its own scene objects. The loader makes an ad from
 * the next house ad after the load time; the game reads its texts and textures and registers the
 * objects that show them. Registering puts a click catcher on the object, and a click travels from
 * the catcher to the ad and on to the loader, which raises onClicked. The ad holds its loader
 * strongly while the catchers point back at the ad weakly, so the scene does not keep an ad alive.
 */
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/fade_group.h"
#include "platform/local/house_art.h"
#include "platform/local/mobile_ads_local.h"
#include "platform/local/service_loop.h"
#include "platform/services_config.h"

namespace platform::ads {
namespace {

// Whether the UI hit test can land on `object`: it is active, under a canvas, not under a fade
// group that lets touches through, and has an active, enabled, touchable graphic of its own.
bool TakesTouches(const engine::SceneObject& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroying() || !object.GetComponentInParent<engine::Canvas>()) return false;
  // The walk begins at the object itself, so a fade group on it counts like one on a parent. A
  // disabled group is passed over.
  for (const engine::SceneObject* o = &object; o; o = o->Parent()) {
    const auto* group = o->GetComponent<engine::FadeGroup>();
    if (group && group->Enabled() && !group->blocksTouches) return false;
  }
  std::vector<engine::Graphic*> graphics;
  object.GetComponents(graphics);
  for (const engine::Graphic* g : graphics)
    if (g->IsActiveAndEnabled() && g->touchable) return true;
  return false;
}

// Put on every registered object: a touch on it is a click on the ad.
class AdClickCatcher final : public engine::Component, public engine::PointerHandler {
 public:
  std::function<void()> onClick;
  std::uint32_t PointerEvents() const override { return engine::kPointerClick; }
  void OnPointerClick(const engine::PointerEvent&) override {
    if (onClick) onClick();
  }
};

// Declared ahead because the two classes need each other: the ad holds its loader, and the loader
// makes the ad. Register is defined below both for the same reason, as it calls Clicked.
class LocalNativeAdLoader;

class LocalNativeAd final : public NativeAd, public std::enable_shared_from_this<LocalNativeAd> {
 public:
  // The textures are taken once, here, so the getters return the same ones for the whole life of
  // the object, also after Destroy.
  LocalNativeAd(Session session, std::shared_ptr<LocalNativeAdLoader> loader, const local::HouseAd& ad)
      : session_(std::move(session)), loader_(std::move(loader)), ad_(ad), icon_(local::HouseIcon(ad.creative)),
        adChoices_(local::HouseAdChoicesMark()), image_(local::HouseImage(ad.creative)) {}

  std::shared_ptr<engine::Texture> IconTexture() const override { return icon_; }
  std::shared_ptr<engine::Texture> AdChoicesLogoTexture() const override { return adChoices_; }
  std::vector<std::shared_ptr<engine::Texture>> ImageTextures() const override { return {image_}; }
  std::string Headline() const override { return ad_.creative.title; }
  std::string CallToAction() const override { return ad_.creative.callToAction; }
  std::string Advertiser() const override { return ad_.creative.advertiser; }
  std::string Body() const override { return ad_.creative.body; }
  std::string Store() const override { return ad_.store; }
  std::string Price() const override { return ad_.price; }
  bool RegisterIcon(engine::SceneObject& object) override { return Register(object); }
  bool RegisterHeadline(engine::SceneObject& object) override { return Register(object); }
  bool RegisterAdChoicesLogo(engine::SceneObject& object) override { return Register(object); }
  bool RegisterCallToAction(engine::SceneObject& object) override { return Register(object); }
  // Returns how many objects were accepted, passing over null entries: one touchable object, one
  // null and one inactive object give 1.
  int RegisterImages(const std::vector<engine::SceneObject*>& objects) override {
    int taken = 0;
    for (engine::SceneObject* o : objects) taken += o && Register(*o) ? 1 : 0;
    return taken;
  }
  bool RegisterAdvertiser(engine::SceneObject& object) override { return Register(object); }
  bool RegisterBody(engine::SceneObject& object) override { return Register(object); }
  bool RegisterStore(engine::SceneObject& object) override { return Register(object); }
  bool RegisterPrice(engine::SceneObject& object) override { return Register(object); }
  void Destroy() override;

 private:
  bool Register(engine::SceneObject& object);

  const Session session_;
  const std::shared_ptr<LocalNativeAdLoader> loader_;  // its click report outlives the caller's hold
  const local::HouseAd& ad_;
  const std::shared_ptr<engine::Texture> icon_, adChoices_, image_;
  // Checked references, because a scene object can be destroyed, and its catcher with it, before
  // the ad is.
  std::vector<engine::Ref<AdClickCatcher>> catchers_;
  // Set by the first accepted registration, so one ad raises onPaid at most once however many
  // parts are registered.
  bool paid_ = false;
  std::atomic<bool> destroyed_{false};
};

class LocalNativeAdLoader final : public NativeAdLoader, public std::enable_shared_from_this<LocalNativeAdLoader> {
 public:
  LocalNativeAdLoader(Session session, std::string unit) : session_(std::move(session)), unit_(std::move(unit)) {}

  void LoadAd() override;
  // Called by the ad for a click on a registered object. The handler is looked up when the event
  // runs, so one set in the meantime is the one called.
  void Clicked() {
    Raise(session_, [self = shared_from_this()] {
      if (self->onClicked) self->onClicked();
    });
  }

 private:
  void Failed(AdError error) {
    Raise(session_, [self = shared_from_this(), error] {
      if (self->onFailed) self->onFailed(error);
    });
  }

  const Session session_;
  const std::string unit_;
};

bool LocalNativeAd::Register(engine::SceneObject& object) {
  // A refusal changes nothing, so the caller can try the same object again once it is active and
  // touchable.
  if (destroyed_ || session_->ended || !TakesTouches(object)) return false;
  // An existing catcher is used again, so an object registered for two parts, or for a second ad,
  // still gives one click for one touch.
  AdClickCatcher* catcher = object.GetComponent<AdClickCatcher>();
  if (!catcher) catcher = &object.AddComponent<AdClickCatcher>();
  // Weak here, though the paid event below holds the ad strongly: that event runs once and lets
  // go, while the catcher keeps this closure for as long as it lives.
  catcher->onClick = [weak = weak_from_this()] {  // the latest ad registered on the object takes its clicks
    if (auto self = weak.lock(); self && !self->destroyed_) self->loader_->Clicked();
  };
  catchers_.emplace_back(catcher);
  if (!paid_) {  // the first part on screen makes the impression
    paid_ = true;
    Raise(session_, [self = shared_from_this(), value = ValueOf(local::ImpressionRevenue(local::HouseAdFormat::Native, ad_))] {
      if (!self->destroyed_ && self->onPaid) self->onPaid(value);
    });
  }
  return true;
}

void LocalNativeAd::Destroy() {
  // Set first, so a paid event still in the queue is dropped when its turn comes.
  destroyed_ = true;
  // The same catcher can be listed twice, when one object was registered for two parts. The tests
  // pass over an entry whose catcher is gone or already being destroyed.
  for (auto& catcher : catchers_)
    if (AdClickCatcher* c = catcher.TryGet(); c && !c->IsDestroying()) engine::Destroy(c);
  catchers_.clear();
}

void LocalNativeAdLoader::LoadAd() {
  if (!session_->initialized) return Failed({MobileAdsSdk::kNotInitialized, "The SDK has not been initialised"});
  // The action keeps the loader alive through the wait, so only the end of the session stops a
  // load. Calls are independent: two LoadAd calls make two ads, each with its own turn of the
  // house ads.
  local::PostAfter(Services().loadSeconds, [self = shared_from_this()] {
    if (self->session_->ended) return;
    if (Services().NoFill("native")) return self->Failed({MobileAdsSdk::kNoFill, "No fill."});
    auto ad = std::make_shared<LocalNativeAd>(self->session_, self, local::NextHouseAd());
    Raise(self->session_, [self, ad] {
      if (self->onLoaded) self->onLoaded(self->unit_, ad);
    });
  });
}

}  // namespace

std::shared_ptr<NativeAdLoader> MakeNativeAdLoader(Session session, std::string unit) {
  return std::make_shared<LocalNativeAdLoader>(std::move(session), std::move(unit));
}

}  // namespace platform::ads
