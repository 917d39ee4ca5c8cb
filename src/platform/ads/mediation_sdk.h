#pragma once
// The ad-mediation SDK: one SDK that keeps the loaded ads itself, per ad unit, and reports every
// unit of a format through one set of callbacks. The game's primary ad provider sits on it.
//
// Use: SetSdkKey, Subscribe for each format, OnInitialized, then Initialize. Loads and shows
// before the SDK has initialised are refused with a load failure (code kNotInitialized).
// Banner and MRec views are created once per unit and then shown and hidden; a created view
// loads by itself and reports loaded (or load failed) through the format's callbacks.
// Callbacks arrive on the main thread, in a later frame than the call that caused them.

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform::ads {

enum class MediationFormat { AppOpen, Banner, Interstitial, MRec, Rewarded };

struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string format;            // "APPOPEN", "BANNER", "INTER", "MREC", "REWARDED"
  std::string networkName;       // the ad network that filled it
  std::string placement;         // as given to the show call; empty for banners
  double revenue = 0;            // currency units (not micros)
  std::string revenuePrecision;  // "exact", "estimated", "publisher_defined" or "undefined"
};

struct MediationErrorInfo {
  int code = 0;
  std::string message;
  std::string adLoadFailureInfo;  // the waterfall's own account of the failure
};

struct MediationReward {
  std::string label;
  int amount = 0;
};

struct MediationConfiguration {
  bool isSuccessfullyInitialized = false;
  std::string countryCode;  // two letters, upper case
};

// One format's callbacks; any may be empty. Subscribing appends: several sets may listen.
struct MediationCallbacks {
  std::function<void(const std::string& unit, const MediationAdInfo&)> onLoaded;
  std::function<void(const std::string& unit, const MediationErrorInfo&)> onLoadFailed;
  std::function<void(const std::string& unit, const MediationErrorInfo&, const MediationAdInfo&)> onDisplayFailed;
  std::function<void(const std::string& unit, const MediationAdInfo&)> onDisplayed;
  std::function<void(const std::string& unit, const MediationAdInfo&)> onClicked;
  std::function<void(const std::string& unit, const MediationAdInfo&)> onRevenuePaid;
  std::function<void(const std::string& unit, const MediationAdInfo&)> onHidden;
  std::function<void(const std::string& unit, const MediationAdInfo&)> onExpanded;
  std::function<void(const std::string& unit, const MediationAdInfo&)> onCollapsed;
  std::function<void(const std::string& unit, const MediationReward&, const MediationAdInfo&)> onRewardReceived;
};

enum class BannerPosition { TopCenter, BottomCenter, Centered };

class MediationSdk {
 public:
  // Error codes: a call before the SDK has initialised; no ad to fill the unit; a show while
  // another full-screen ad is up; a show of a unit that holds no ready ad.
  static constexpr int kNotInitialized = -1, kNoFill = 204, kAlreadyShowing = -23, kNotReady = -24;

  virtual ~MediationSdk() = default;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Subscribe(MediationFormat format, MediationCallbacks callbacks) = 0;
  virtual void OnInitialized(std::function<void(const MediationConfiguration&)> handler) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual MediationConfiguration Configuration() const = 0;

  // Full-screen formats (app-open, interstitial, rewarded).
  virtual bool IsReady(MediationFormat format, const std::string& unit) const = 0;
  virtual void Load(MediationFormat format, const std::string& unit) = 0;
  virtual void Show(MediationFormat format, const std::string& unit, const std::string& placement) = 0;

  // Views (banner, MRec). A custom position is in screen points from the top left. A view starts
  // hidden; ShowView puts it up once it has loaded (at once when it has), each time with a
  // revenue-paid report. Creating a unit's view again changes nothing.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, glm::vec4 rgba) = 0;
  virtual void CreateMRec(const std::string& unit, BannerPosition position) = 0;
  virtual void CreateMRec(const std::string& unit, glm::vec2 customPosition) = 0;
  virtual void ShowView(MediationFormat format, const std::string& unit) = 0;
  virtual void HideView(MediationFormat format, const std::string& unit) = 0;

  // Hands the installed screens one row per unit the SDK has seen, in the order first seen, with
  // its state (logged instead when no screens are installed).
  virtual void ShowMediationDebugger() = 0;
};

// This platform's SDK.
MediationSdk& Mediation();

}  // namespace platform::ads
