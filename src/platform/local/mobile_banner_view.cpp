/*
 * Takes a banner from its load to the screen: LoadAd waits out the load time, picks a house ad,
 * reports it and puts it up if the banner is still meant to be visible. That wish and the loaded
 * ad are kept apart, so Show and Hide work before the load as well as after it. Callbacks go
 * through Event, which keeps the banner alive until they run and drops them once it is destroyed.
 */
#include "platform/local/mobile_ads_local.h"
#include "platform/local/service_loop.h"
#include "platform/services_config.h"

namespace platform::ads {
namespace {

// Shown from its creation: it goes up once loaded, unless hidden meanwhile.
class LocalBannerView final : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
 public:
  LocalBannerView(Session session, std::string unit, AdSize size, AdPosition position)
      : session_(std::move(session)), unit_(std::move(unit)), size_(size), position_(position) {}

  void LoadAd() override;
  void Show() override {
    if (destroyed_ || visible_) return;
    visible_ = true;
    // Without an ad there is nothing to draw yet; the end of the load sees visible_ and puts the
    // banner up then.
    if (ad_) PutUp();
  }
  void Hide() override {
    if (!visible_) return;
    visible_ = false;
    if (local::HouseScreens* screens = local::Screens()) screens->HideView(unit_);
  }
  void Destroy() override {
    Hide();
    destroyed_ = true;
  }

 private:
  void PutUp();
  void Event(std::function<void(const LocalBannerView&)> call) {
    Raise(session_, [self = shared_from_this(), call = std::move(call)] {
      if (!self->destroyed_) call(*self);
    });
  }

  const Session session_;
  const std::string unit_;
  const AdSize size_;
  const AdPosition position_;
  // Null until a load succeeds; a later load that finds no fill leaves the earlier ad in place.
  const local::HouseAd* ad_ = nullptr;
  bool visible_ = true;
  std::atomic<bool> destroyed_{false};
};

void LocalBannerView::LoadAd() {
  if (destroyed_) return;
  if (!session_->initialized) {
    return Event([](const LocalBannerView& v) {
      if (v.onLoadFailed) v.onLoadFailed(AdError{MobileAdsSdk::kNotInitialized, "The SDK has not been initialised"});
    });
  }
  local::PostAfter(Services().loadSeconds, [self = shared_from_this()] {
    // The waiting action holds the banner, so letting go of the pointer does not cancel a load;
    // Destroy or the end of the session does.
    if (self->destroyed_ || self->session_->ended) return;
    if (Services().NoFill("banner")) {
      return self->Event([](const LocalBannerView& v) {
        if (v.onLoadFailed) v.onLoadFailed(AdError{MobileAdsSdk::kNoFill, "No fill."});
      });
    }
    self->ad_ = &local::NextHouseAd();
    self->Event([](const LocalBannerView& v) {
      if (v.onLoaded) v.onLoaded();
    });
    if (self->visible_) self->PutUp();
  });
}

void LocalBannerView::PutUp() {
  if (local::HouseScreens* screens = local::Screens()) {
    const auto place = position_ == AdPosition::Top ? local::ViewPlace::Top : local::ViewPlace::Bottom;
    // The screens get a weak pointer, so a view left up does not keep the banner alive.
    screens->ShowView(local::HouseAdFormat::Banner, unit_, ad_->creative, place, [weak = weak_from_this()] {
      if (auto self = weak.lock())
        self->Event([](const LocalBannerView& v) {
          if (v.onClicked) v.onClicked();
        });
    });
  }
  // Raised at each putting up, with or without installed screens: a loaded banner that is hidden
  // and shown again reports a second paid impression.
  Event([value = ValueOf(local::ImpressionRevenue(local::HouseAdFormat::Banner, *ad_))](const LocalBannerView& v) {
    if (v.onPaid) v.onPaid(value);
  });
}

}  // namespace

std::shared_ptr<BannerView> MakeBannerView(Session session, std::string unit, AdSize size, AdPosition position) {
  return std::make_shared<LocalBannerView>(std::move(session), std::move(unit), size, position);
}

}  // namespace platform::ads
