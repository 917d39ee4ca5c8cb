/*
 * Plays the ad network's side of the conversation for a test. Each Load call is stored with its
 * callback, and the test later answers it by hand, with an ad or with an error. Banner views and
 * native loaders go to the caller and stay listed here too, so the test can read their counters
 * once the code under test has used them. Start reports through the callback that Initialize
 * stored, so Initialize has to come first, and the two answering methods need at least one stored
 * load.
 */
#pragma once
// A mobile-ads SDK that the test drives by hand: loads wait until the test answers them, ad
// objects report only when the test raises their events.

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/mobile_ads_sdk.h"

namespace fake_ads {

struct FullScreenAd : platform::ads::FullScreenAd {
  bool canShow = true, destroyed = false;
  int shown = 0;
  std::function<void(const platform::ads::AdReward&)> onReward;
  // Destroy wins over canShow, so code that keeps using a destroyed ad is told it can't be shown.
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show() override { ++shown; }
  // Showing does not pay: the reward callback is kept until the test calls onReward itself.
  void Show(std::function<void(const platform::ads::AdReward&)> r) override {
    ++shown;
    onReward = std::move(r);
  }
  void Destroy() override { destroyed = true; }
};

struct BannerView : platform::ads::BannerView {
  int loads = 0, shows = 0, hides = 0;
  void LoadAd() override { ++loads; }
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
  void Destroy() override {}
};

struct NativeAd : platform::ads::NativeAd {
  std::string refuse;  // the part whose registration is refused
  std::vector<std::string> registered;
  bool destroyed = false;
  std::shared_ptr<engine::Texture> IconTexture() const override { return nullptr; }
  std::shared_ptr<engine::Texture> AdChoicesLogoTexture() const override { return nullptr; }
  std::vector<std::shared_ptr<engine::Texture>> ImageTextures() const override { return {}; }
  std::string Headline() const override { return "Stylist Pass"; }
  std::string CallToAction() const override { return "Install"; }
  std::string Advertiser() const override { return "Strut Studio"; }
  std::string Body() const override { return "Dress up every day"; }
  std::string Store() const override { return "Store"; }
  std::string Price() const override { return "Free"; }
  // Records the attempt before deciding, so a refused part is listed as well. With refuse set to
  // "price", RegisterPrice returns false and "price" still ends up in registered.
  bool Take(const char* part) {
    registered.push_back(part);
    return refuse != part;
  }
  bool RegisterIcon(engine::SceneObject&) override { return Take("icon"); }
  bool RegisterHeadline(engine::SceneObject&) override { return Take("headline"); }
  // A test must use this exact spelling in refuse, and will find it in registered.
  bool RegisterAdChoicesLogo(engine::SceneObject&) override { return Take("adChoises"); }
  bool RegisterCallToAction(engine::SceneObject&) override { return Take("callToAction"); }
  int RegisterImages(const std::vector<engine::SceneObject*>& objects) override {
    Take("images");
    return static_cast<int>(objects.size());
  }
  bool RegisterAdvertiser(engine::SceneObject&) override { return Take("advertiser"); }
  bool RegisterBody(engine::SceneObject&) override { return Take("bodyText"); }
  bool RegisterStore(engine::SceneObject&) override { return Take("store"); }
  bool RegisterPrice(engine::SceneObject&) override { return Take("price"); }
  void Destroy() override { destroyed = true; }
};

struct NativeAdLoader : platform::ads::NativeAdLoader {
  std::string unit;
  int loads = 0;
  void LoadAd() override { ++loads; }
};

}  // namespace fake_ads

class FakeMobileAdsSdk : public platform::ads::MobileAdsSdk {
 public:
  struct PendingLoad {
    platform::ads::FullScreenFormat format;
    std::string unit;
    LoadHandler answer;
  };
  bool eventsOnMainThread = false;
  std::function<void(const platform::ads::InitializationStatus*)> onInitialized;
  // Answered loads are not removed, so this is also the history of requests in call order.
  std::vector<PendingLoad> loads;
  std::vector<std::shared_ptr<fake_ads::BannerView>> banners;
  std::vector<std::shared_ptr<fake_ads::NativeAdLoader>> loaders;

  void SetRaiseAdEventsOnMainThread(bool on) override { eventsOnMainThread = on; }
  void SetIosAppPauseOnBackground(bool) override {}
  void Initialize(std::function<void(const platform::ads::InitializationStatus*)> done) override {
    onInitialized = std::move(done);
  }
  void Load(platform::ads::FullScreenFormat f, const std::string& unit, LoadHandler answer) override {
    loads.push_back({f, unit, std::move(answer)});
  }
  std::shared_ptr<platform::ads::BannerView> CreateBannerView(const std::string&, platform::ads::AdSize,
                                                              platform::ads::AdPosition) override {
    // The returned pointer is a copy of the stored one, so caller and test share one view.
    return banners.emplace_back(std::make_shared<fake_ads::BannerView>());
  }
  std::shared_ptr<platform::ads::NativeAdLoader> CreateNativeAdLoader(const std::string& unit) override {
    auto loader = loaders.emplace_back(std::make_shared<fake_ads::NativeAdLoader>());
    // Set after the loader is listed, yet visible there too, because both pointers share the
    // object.
    loader->unit = unit;
    return loader;
  }

  void Start() {
    // Lives only for the callback, so a receiver must not keep the pointer.
    platform::ads::InitializationStatus status;
    status.adapters["house"].state = platform::ads::AdapterStatus::State::Ready;
    onInitialized(&status);
  }
  // Answers the last load with a fresh ad, and returns it.
  std::shared_ptr<fake_ads::FullScreenAd> AnswerWithAd() {
    auto ad = std::make_shared<fake_ads::FullScreenAd>();
    // Calling this again without a new Load answers the same request a second time.
    loads.back().answer(ad, nullptr);
    return ad;
  }
  void AnswerWithError() {
    platform::ads::AdError error{kNoFill, "no fill"};
    loads.back().answer(nullptr, &error);
  }
};
