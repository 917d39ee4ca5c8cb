#pragma once
// The mobile-ads SDK: each load hands back an ad object that the caller holds, shows once and
// destroys; the object reports its own events. It also makes banner views and native ads. The
// game's secondary ad provider sits on it.
//
// Events are raised on the main thread when RaiseAdEventsOnMainThread is set (the default), else
// on a worker thread of the SDK. Load handlers get either an ad or an error (never both). Calls
// before Initialize has completed are refused with a load error (code kNotInitialized). Destroy
// releases an ad: it raises nothing afterwards and cannot be shown. Any thread may hold an ad.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Texture;
}  // namespace engine

namespace platform::ads {

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise } precision = Precision::Unknown;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;  // the error's whole text form
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdEvents {
  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpressionRecorded, onClicked, onFullScreenContentOpened, onFullScreenContentClosed;
  std::function<void(const AdError&)> onFullScreenContentFailed;
};

// An app-open, interstitial or rewarded ad.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  AdEvents events;  // set before showing
  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;  // rewarded
  virtual void Destroy() = 0;
};

enum class AdPosition { Top, Bottom };
struct AdSize {
  int width = 320, height = 50;
  static AdSize Banner() { return {320, 50}; }
};

// Shown from its creation: it goes up once an ad has loaded into it, unless hidden meanwhile;
// each time it goes up it reports a paid impression.
class BannerView {
 public:
  virtual ~BannerView() = default;
  std::function<void()> onLoaded, onClicked, onFullScreenContentOpened, onFullScreenContentClosed;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void(const AdValue&)> onPaid;
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

// A loaded native ad: its assets, and the registration of the scene objects that show them (a
// registration is refused, false, for an object that cannot take touches: one without an active
// graphic that the UI hit test sees). A touch on a registered object is a click, reported by the
// loader; the first registration that takes is the impression, reported once through onPaid.
// Main thread.
class NativeAd {
 public:
  virtual ~NativeAd() = default;
  std::function<void(const AdValue&)> onPaid;
  virtual std::shared_ptr<engine::Texture> IconTexture() const = 0;
  virtual std::shared_ptr<engine::Texture> AdChoicesLogoTexture() const = 0;
  virtual std::vector<std::shared_ptr<engine::Texture>> ImageTextures() const = 0;
  virtual std::string Headline() const = 0;
  virtual std::string CallToAction() const = 0;
  virtual std::string Advertiser() const = 0;
  virtual std::string Body() const = 0;
  virtual std::string Store() const = 0;
  virtual std::string Price() const = 0;
  virtual bool RegisterIcon(engine::SceneObject& object) = 0;
  virtual bool RegisterHeadline(engine::SceneObject& object) = 0;
  virtual bool RegisterAdChoicesLogo(engine::SceneObject& object) = 0;
  virtual bool RegisterCallToAction(engine::SceneObject& object) = 0;
  virtual int RegisterImages(const std::vector<engine::SceneObject*>& objects) = 0;  // how many took
  virtual bool RegisterAdvertiser(engine::SceneObject& object) = 0;
  virtual bool RegisterBody(engine::SceneObject& object) = 0;
  virtual bool RegisterStore(engine::SceneObject& object) = 0;
  virtual bool RegisterPrice(engine::SceneObject& object) = 0;
  virtual void Destroy() = 0;
};

class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;
  std::function<void(const std::string& unit, std::shared_ptr<NativeAd>)> onLoaded;
  std::function<void(const AdError&)> onFailed;
  std::function<void()> onClicked;
  virtual void LoadAd() = 0;
};

struct AdapterStatus {
  enum class State { NotReady, Ready } state = State::NotReady;
  std::string description;
};
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;  // by adapter name
};

enum class FullScreenFormat { AppOpen, Interstitial, Rewarded };

class MobileAdsSdk {
 public:
  // Error codes: a call before Initialize has completed; a show of an ad already shown or
  // destroyed; a show while another full-screen ad is up; no ad to fill the request.
  static constexpr int kNotInitialized = -1, kAdReused = 1, kAlreadyShowing = 2, kNoFill = 3;
  using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

  virtual ~MobileAdsSdk() = default;
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetIosAppPauseOnBackground(bool pause) = 0;
  // `onComplete` gets the adapters' status, or nothing when the SDK could not start.
  virtual void Initialize(std::function<void(const InitializationStatus*)> onComplete) = 0;
  virtual void Load(FullScreenFormat format, const std::string& unit, LoadHandler onLoaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& unit) = 0;
};

// This platform's SDK.
MobileAdsSdk& MobileAds();

}  // namespace platform::ads
