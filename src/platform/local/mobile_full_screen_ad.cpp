/*
 * Wraps one loaded house ad as an object that can be shown once, and turns the reports of the
 * shared full-screen show into the ad's events. Show either refuses or starts the show; the
 * opened, clicked and closed reports come back through closures that keep the ad alive, so the
 * caller may drop its pointer meanwhile.
 */
#include "platform/local/full_screen_show.h"
#include "platform/local/mobile_ads_local.h"

namespace platform::ads {
namespace {

class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  LocalFullScreenAd(Session session, FullScreenFormat format, std::string unit, const local::HouseAd& ad)
      : session_(std::move(session)), format_(format), unit_(std::move(unit)), ad_(ad),
        value_(ValueOf(local::ImpressionRevenue(House(), ad))) {}

  bool CanShowAd() const override { return !shown_ && !destroyed_ && !session_->ended; }
  void Show() override { Show(nullptr); }
  void Show(std::function<void(const AdReward&)> onReward) override;
  void Destroy() override { destroyed_ = true; }

 private:
  local::HouseAdFormat House() const {
    switch (format_) {
      case FullScreenFormat::AppOpen: return local::HouseAdFormat::AppOpen;
      case FullScreenFormat::Interstitial: return local::HouseAdFormat::Interstitial;
      case FullScreenFormat::Rewarded: return local::HouseAdFormat::Rewarded;
    }
    return local::HouseAdFormat::Interstitial;
  }
  // Raises one of the ad's own events, read when it is raised; nothing once destroyed.
  void Event(std::function<void(const AdEvents&)> call) {
    Raise(session_, [self = shared_from_this(), call = std::move(call)] {
      if (!self->destroyed_) call(self->events);
    });
  }
  void Fail(int code, const char* message) {
    Event([error = AdError{code, message}](const AdEvents& e) {
      if (e.onFullScreenContentFailed) e.onFullScreenContentFailed(error);
    });
  }

  const Session session_;
  const FullScreenFormat format_;
  const std::string unit_;
  // Held by reference, so the house ad has to outlive this object.
  const local::HouseAd& ad_;
  // Computed through House(), which reads format_, so it must stay declared after format_.
  const AdValue value_;
  bool shown_ = false;
  std::atomic<bool> destroyed_{false};
};

void LocalFullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
  // Of the three causes only a repeated show reaches the caller: Event drops the failure of a
  // destroyed ad, and Raise that of an ended session.
  if (!CanShowAd()) return Fail(MobileAdsSdk::kAdReused, "The ad has already been shown or was destroyed");
  // Tested before shown_ is set, so an ad refused because another one is up can still be shown
  // later.
  if (local::FullScreenAdUp()) return Fail(MobileAdsSdk::kAlreadyShowing, "Another ad is showing");
  shown_ = true;
  local::FullScreenReports reports;
  // Opened, impression and paid are raised separately and in this order. Each tests destroyed_
  // when it runs, so a Destroy in the first handler silences the other two.
  reports.opened = [self = shared_from_this()] {
    self->Event([](const AdEvents& e) {
      if (e.onFullScreenContentOpened) e.onFullScreenContentOpened();
    });
    self->Event([](const AdEvents& e) {
      if (e.onImpressionRecorded) e.onImpressionRecorded();
    });
    self->Event([value = self->value_](const AdEvents& e) {
      if (e.onPaid) e.onPaid(value);
    });
  };
  reports.clicked = [self = shared_from_this()] {
    self->Event([](const AdEvents& e) {
      if (e.onClicked) e.onClicked();
    });
  };
  reports.closed = [self = shared_from_this(), onReward = std::move(onReward)](bool rewardEarned) {
    // Raised ahead of the close, so the reward is queued first. It goes around Event because its
    // handler is the argument of Show and not a member of events, and therefore repeats the
    // destroyed test itself.
    if (rewardEarned && onReward)
      Raise(self->session_, [self, onReward] {
        if (!self->destroyed_) onReward(AdReward{"reward", 1});
      });
    self->Event([](const AdEvents& e) {
      if (e.onFullScreenContentClosed) e.onFullScreenContentClosed();
    });
  };
  local::ShowFullScreenAd(House(), unit_, ad_.creative, std::move(reports));
}

}  // namespace

std::shared_ptr<FullScreenAd> MakeFullScreenAd(Session session, FullScreenFormat format, std::string unit, const local::HouseAd& ad) {
  return std::make_shared<LocalFullScreenAd>(std::move(session), format, std::move(unit), ad);
}

}  // namespace platform::ads
