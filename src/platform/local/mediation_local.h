#pragma once
// The local ad-mediation SDK (platform/ads/mediation_sdk.h) over the house ads. It keeps one
// record per unit it has been asked about, in the order first seen; a load completes after
// Services().loadSeconds of the engine's real time, with the next house creative or, when
// services.json lists the format under "no_fill", with kNoFill. Full-screen ads go up through
// full_screen_show.h; banner and MRec views through the installed screens. Every callback is
// posted (service_loop.h), so it arrives in a later frame. Main thread.
//
// Files: mediation_sdk.cpp (start, callbacks), mediation_loads.cpp (loads, full-screen shows),
// mediation_views.cpp (banner and MRec views, the debugger).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/mediation_sdk.h"
#include "platform/local/house_ads.h"

namespace platform::ads {

class LocalMediation final : public MediationSdk {
 public:
  static constexpr const char* kNetwork = "HouseAds";
  static constexpr const char* kPrecision = "publisher_defined";

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Subscribe(MediationFormat format, MediationCallbacks callbacks) override;
  void OnInitialized(std::function<void(const MediationConfiguration&)> handler) override;
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  MediationConfiguration Configuration() const override { return configuration_; }

  bool IsReady(MediationFormat format, const std::string& unit) const override;
  void Load(MediationFormat format, const std::string& unit) override;
  void Show(MediationFormat format, const std::string& unit, const std::string& placement) override;

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& unit, glm::vec4 rgba) override;
  void CreateMRec(const std::string& unit, BannerPosition position) override;
  void CreateMRec(const std::string& unit, glm::vec2 customPosition) override;
  void ShowView(MediationFormat format, const std::string& unit) override;
  void HideView(MediationFormat format, const std::string& unit) override;
  void ShowMediationDebugger() override;

  // Back to a new run's state.
  void Reset() { *this = LocalMediation(); }

 private:
  enum class Stage { Idle, Loading, Ready, Failed, Showing, Shown };
  struct Unit {
    MediationFormat format = MediationFormat::Interstitial;
    std::string id;
    Stage stage = Stage::Idle;
    const local::HouseAd* ad = nullptr;
    double revenue = 0;
    int error = 0;
    std::uint64_t load = 0;  // the load under way; a completion of another is stale
    // Views only.
    bool view = false, visible = false;
    local::ViewPlace place = local::ViewPlace::Bottom;
    glm::vec4 background{0};
  };

  Unit* Find(MediationFormat format, const std::string& unit);
  const Unit* Find(MediationFormat format, const std::string& unit) const;
  Unit& Seen(MediationFormat format, const std::string& unit);
  MediationAdInfo Info(const Unit& unit, const std::string& placement = {}) const;
  // Posts `call` for every subscriber of the format, in subscription order.
  void Raise(MediationFormat format, std::function<void(const MediationCallbacks&)> call);
  void RaiseLoadFailed(MediationFormat format, const std::string& unit, int code, const std::string& message);
  void StartLoad(Unit& unit);
  void FinishLoad(MediationFormat format, const std::string& unit, std::uint64_t load);
  void CreateView(MediationFormat format, const std::string& unit, local::ViewPlace place);
  void PutViewUp(const Unit& unit);

  std::string sdkKey_;
  std::array<std::vector<MediationCallbacks>, 5> callbacks_;
  std::vector<std::function<void(const MediationConfiguration&)>> onInitialized_;
  bool starting_ = false, initialized_ = false;
  MediationConfiguration configuration_;
  std::vector<Unit> units_;
  std::uint64_t loads_ = 0;
};

LocalMediation& LocalMediationSdk();
const char* FormatText(MediationFormat format);
local::HouseAdFormat HouseFormat(MediationFormat format);
// The device's country as two upper-case letters, from the locale ("US" when it says none).
std::string DeviceCountry();

}  // namespace platform::ads
