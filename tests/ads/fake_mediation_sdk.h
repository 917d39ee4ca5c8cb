/*
 * Implements the mediation SDK as plain records plus a set of reporting helpers. Requests from the
 * code under test are appended to public vectors, and the helpers call the handlers that Subscribe
 * and OnInitialized stored. The ready set links the two sides: IsReady reads it, Loaded adds to it
 * and Hidden removes from it, while Load and Show leave it unchanged. Nothing is locked, so a test
 * that reports from a worker must join it before reading the records.
 */
#pragma once
// A mediation SDK that the test drives by hand: it records every call, holds the units the test
// marks ready, and reports only when the test says so, on the calling thread.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/mediation_sdk.h"

class FakeMediationSdk : public platform::ads::MediationSdk {
 public:
  using Format = platform::ads::MediationFormat;

  std::string key;
  // Entries stay in call order and are not removed by any method here, so a test compares counts
  // or looks at the last entry.
  std::vector<std::pair<Format, std::string>> loads, shows, shownViews, hiddenViews, createdViews;
  std::set<std::pair<Format, std::string>> ready;
  std::map<Format, std::vector<platform::ads::MediationCallbacks>> subscribed;
  // Holds one handler only: a later registration replaces it, unlike the subscriptions, which add
  // up per format.
  std::function<void(const platform::ads::MediationConfiguration&)> onInitialized;
  bool initialized = false;

  void SetSdkKey(const std::string& k) override { key = k; }
  void Subscribe(Format f, platform::ads::MediationCallbacks c) override { subscribed[f].push_back(std::move(c)); }
  void OnInitialized(std::function<void(const platform::ads::MediationConfiguration&)> h) override {
    onInitialized = std::move(h);
  }
  // Does nothing on purpose, so the start stays open until the test calls Start with the outcome
  // it wants.
  void Initialize() override {}
  bool IsInitialized() const override { return initialized; }
  platform::ads::MediationConfiguration Configuration() const override { return {initialized, "DE"}; }
  bool IsReady(Format f, const std::string& unit) const override { return ready.count({f, unit}) > 0; }
  void Load(Format f, const std::string& unit) override { loads.emplace_back(f, unit); }
  // The placement is dropped, and the unit stays ready after a show until Hidden is called or the
  // test removes it.
  void Show(Format f, const std::string& unit, const std::string&) override { shows.emplace_back(f, unit); }
  void CreateBanner(const std::string& unit, platform::ads::BannerPosition) override {
    createdViews.emplace_back(Format::Banner, unit);
  }
  void SetBannerBackgroundColor(const std::string&, glm::vec4) override {}
  void CreateMRec(const std::string& unit, platform::ads::BannerPosition) override {
    createdViews.emplace_back(Format::MRec, unit);
  }
  void CreateMRec(const std::string& unit, glm::vec2) override { createdViews.emplace_back(Format::MRec, unit); }
  void ShowView(Format f, const std::string& unit) override { shownViews.emplace_back(f, unit); }
  void HideView(Format f, const std::string& unit) override { hiddenViews.emplace_back(f, unit); }
  void ShowMediationDebugger() override {}

  // Reports.
  void Start(bool success) {
    // The state is set before the handler runs, so a handler that asks IsInitialized or
    // Configuration gets the new answer. A handler must have been registered by then.
    initialized = success;
    onInitialized({success, "DE"});
  }
  template <class Member, class... A>
  void Report(Format f, Member member, const A&... args) {
    // Callbacks that a subscriber left empty are skipped. For a format without subscribers the
    // lookup creates an empty list, so the report reaches nobody and does no harm.
    for (auto& c : subscribed[f])
      if (c.*member) (c.*member)(args...);
  }
  void Loaded(Format f, const std::string& unit) {
    // Inserted before the report, so a listener that asks for readiness already finds the ad.
    ready.insert({f, unit});
    Report(f, &platform::ads::MediationCallbacks::onLoaded, unit, platform::ads::MediationAdInfo{});
  }
  // The ready set is left as it is, so a test can let a load fail and still mark the unit ready by
  // itself.
  void LoadFailed(Format f, const std::string& unit, int code = kNoFill) {
    Report(f, &platform::ads::MediationCallbacks::onLoadFailed, unit,
           platform::ads::MediationErrorInfo{code, "no fill", "waterfall empty"});
  }
  void Hidden(Format f, const std::string& unit) {
    ready.erase({f, unit});
    Report(f, &platform::ads::MediationCallbacks::onHidden, unit, platform::ads::MediationAdInfo{});
  }
  void Rewarded(const std::string& unit) {
    Report(Format::Rewarded, &platform::ads::MediationCallbacks::onRewardReceived, unit,
           platform::ads::MediationReward{"coins", 5}, platform::ads::MediationAdInfo{});
  }
  std::size_t LoadsOf(Format f, const std::string& unit) const {
    std::size_t n = 0;
    // Each match adds 1 and every other entry 0. With loads of inter, rewarded and inter again,
    // the count for inter is 2.
    for (const auto& l : loads) n += l == std::pair{f, unit};
    return n;
  }
};
