/*
 * Builds the scene for the ads tests in stages. SetUp installs the two hand-driven SDKs and a
 * completed consent flow, Build adds the manager, its providers and their units, and BuildStarted
 * goes on until both SDKs have reported their start. The SDK objects are members, so the providers
 * and the test work on the same state. A test that looks at the time before the start calls Build
 * alone and steps the frames itself.
 */
#pragma once
// An ads manager with the three providers below it, over hand-driven SDKs, with the consent
// flow already completed. Providers start when the manager has taken its first frame.

#include <string>

#include "ads/ad_sdks.h"
#include "ads/admob_mediation.h"
#include "ads/ads_manager.h"
#include "ads/level_play_mediation.h"
#include "ads/max_mediation.h"
#include "fake_mediation_sdk.h"
#include "fake_mobile_ads_sdk.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "services/consent_flow.h"
#include "support/engine_fixture.h"

namespace ads_test {

using namespace Kestal::Ads;
using Format = platform::ads::MediationFormat;

inline const std::string kInter = "inter", kRewarded = "rewarded", kAppOpen = "appopen", kBanner = "banner",
                         kNative = "native", kAdmobInter = "admob-inter", kAdmobRewarded = "admob-rewarded",
                         kStubInter = "stub-inter";

class AdsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallAdSdks({&mediation, &mobile});
    // The result is not needed. Asking here makes the main thread the first to request the
    // dispatcher, before a test reports from a worker thread.
    Kestal::Utilities::MainThreadDispatcher::Instance();
    auto& consentObject = engine::CreateObject("ConsentFlow");
    consentObject.SetActive(false);
    consent = &consentObject.AddComponent<Kestal::ConsentFlow>();
    consent->isCompleted = true;
  }
  void TearDown() override {
    // The SDKs are uninstalled after the engine is torn down, so objects destroyed there can still
    // reach them, and before the members they point to go away with the fixture.
    EngineTest::TearDown();
    InstallAdSdks({});
  }

  // The manager, its providers, and one unit per table; the providers start next frame.
  AdsManager& Build() {
    auto& root = engine::CreateObject("AdsManager");
    manager = &root.AddComponent<AdsManager>();
    max = &Provider<MaxMediation>(root, "MaxMediation");
    admob = &Provider<AdmobMediation>(root, "AdmobMediation");
    stub = &Provider<LevelPlayMediation>(root, "LevelPlayMediation");
    Unit(&AdsManager::AddNewInterAdUnitInfo, kInter, max);
    Unit(&AdsManager::AddNewRewardedAdUnitInfo, kRewarded, max);
    Unit(&AdsManager::AddNewAppOpenAdUnitInfo, kAppOpen, max);
    Unit(&AdsManager::AddNewBannerAdUnitInfo, kBanner, max);
    Unit(&AdsManager::AddNewNativeAdUnitInfo, kNative, admob);
    Unit(&AdsManager::AddNewInterAdUnitInfo, kAdmobInter, admob);
    Unit(&AdsManager::AddNewRewardedAdUnitInfo, kAdmobRewarded, admob);
    Unit(&AdsManager::AddNewInterAdUnitInfo, kStubInter, stub);
    return *manager;
  }
  // Builds, lets the providers take their first frame and starts both SDKs.
  AdsManager& BuildStarted() {
    Build();
    // These frames must come before the starts: mediation.Start calls the handler that a provider
    // sets while starting, and an empty std::function would throw.
    Frames(2);
    mediation.Start(true);
    mobile.Start();
    return *manager;
  }
  template <class P>
  P& Provider(engine::SceneObject& root, const char* name) {
    auto& object = engine::CreateObject(name, &root);
    // The object is inactive before the component is added, so the provider stays idle until the
    // manager switches it on after consent. The manager must already be set, as the provider joins
    // its list here.
    object.SetActive(false);
    P& p = object.AddComponent<P>();
    manager->adsMediations.push_back(&p);
    return p;
  }
  static void Unit(void (*add)(const std::string&, std::shared_ptr<AdUnitInfo>), const std::string& id,
                   AdsMediation* provider) {
    add(id, std::make_shared<AdUnitInfo>(provider, 5));
  }
  // Looks the entry up afresh on each call, so it follows a re-registration. An unknown id throws
  // std::out_of_range.
  static std::shared_ptr<AdUnitInfo> InterUnit(const std::string& id) { return AdsManager::Instance().interAdUnitList.at(id); }

  FakeMediationSdk mediation;
  FakeMobileAdsSdk mobile;
  // These pointers own nothing: the objects belong to the engine. The consent flow is set by
  // SetUp, the others by Build, and they are null before that.
  Kestal::ConsentFlow* consent = nullptr;
  AdsManager* manager = nullptr;
  MaxMediation* max = nullptr;
  AdmobMediation* admob = nullptr;
  LevelPlayMediation* stub = nullptr;
};

}  // namespace ads_test
