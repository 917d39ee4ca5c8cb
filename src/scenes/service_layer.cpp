/*
 * Creates the service objects in code, wires them together and marks the first scene's roots to
 * outlive it. Each of those roots gets its children first and goes to Keep afterwards, so that the
 * whole tree is covered. Objects switched off here keep their components, which stay reachable
 * through the references stored in a manager or a listener. The first scene's builders run as ads,
 * consent, analytics, and the last one hooks the remote configuration to the ad facade made by the
 * first.
 */
#include "scenes/service_layer.h"

#include <memory>

#include "ads/admob_mediation.h"
#include "ads/ad_settings.h"
#include "ads/ads_manager.h"
#include "ads/level_play_mediation.h"
#include "ads/max_mediation.h"
#include "ads/my_simple_ad_controller.h"
#include "engine/engine.h"
#include "scenes/notices.h"
#include "scenes/policy_popup.h"
#include "services/apps_flyer_manager.h"
#include "services/attribution_sdk_object.h"
#include "services/consent_flow.h"
#include "services/firebase_manager.h"
#include "services/ga_manager.h"
#include "services/my_ga_manager.h"
#include "services/network_manager.h"
#include "services/remote_config_manager.h"

namespace scenes {
namespace {

using namespace Kestal;
using namespace Kestal::Ads;

constexpr int kUnitRetries = 5;

// Marks a root built whole to survive the change to the game scene, children created inactive
// included (whose own hooks, and so their own flags, wait until they are shown).
void Keep(engine::SceneObject& root) { root.GetWorld().KeepAcrossScenes(root); }

// The component is attached while the object is still active, and the object is switched off
// afterwards; the returned reference stays usable because the object lives on under `manager`.
template <class T>
T& Provider(engine::SceneObject& manager, const char* name) {
  engine::SceneObject& o = engine::CreateObject(name, &manager);
  T& provider = o.AddComponent<T>();
  o.SetActive(false);
  return provider;
}

// An empty id adds no entry, so an ad format without a configured unit is simply absent from its
// table. An id given twice to one table keeps the last provider.
void Unit(AdsManager::UnitTable& table, const std::string& id, AdsMediation& provider) {
  if (!id.empty()) table[id] = std::make_shared<AdUnitInfo>(engine::Ref<AdsMediation>(&provider), kUnitRetries);
}

void BuildAds() {
  engine::SceneObject& root = engine::CreateObject("AdsManager");
  AdsManager& ads = root.AddComponent<AdsManager>();
  ads.keepAcrossScenes = true;
  MaxMediation& primary = Provider<MaxMediation>(root, "MaxMediation");
  AdmobMediation& secondary = Provider<AdmobMediation>(root, "AdmobMediation");
  LevelPlayMediation& unconnected = Provider<LevelPlayMediation>(root, "LevelPlayMediation");
  ads.adsMediations = {&primary, &secondary, &unconnected};

  const AdSettingsValues& units = AdSettings::Current();
  Unit(ads.appOpenAdUnitList, units.androidDefaultAppOpenAdUnitId, primary);
  Unit(ads.bannerAdUnitList, units.androidDefaultBannerAdUnitId, primary);
  Unit(ads.interAdUnitList, units.androidDefaultInterAdUnitId, primary);
  Unit(ads.mRecAdUnitList, units.androidDefaultMRecAdUnitId, primary);
  Unit(ads.nativeAdUnitList, units.androidDefaultNativeAdUnitId, secondary);
  Unit(ads.rewardedAdUnitList, units.androidDefaultRewardedAdUnitId, primary);
  Keep(root);

  engine::SceneObject& facade = engine::CreateObject("MySimpleAdController");
  facade.AddComponent<MySimpleAdController>().keepAcrossScenes = true;
  Keep(facade);
}

void BuildConsent() {
  engine::SceneObject& root = engine::CreateObject("ConsentFlow");
  ConsentFlow& flow = root.AddComponent<ConsentFlow>();
  flow.keepAcrossScenes = true;
  Keep(root);
  BuildPolicyPopup(flow);  // a canvas of its own, kept by the popup
}

void BuildAnalytics() {
  engine::SceneObject& root = engine::CreateObject("FirebaseManager");
  FirebaseManager& check = root.AddComponent<FirebaseManager>();
  check.keepAcrossScenes = true;
  engine::SceneObject& remoteObject = engine::CreateObject("RemoteConfigManager", &root);
  RemoteConfigManager& remote = remoteObject.AddComponent<RemoteConfigManager>();
  remote.keepAcrossScenes = true;
  remoteObject.SetActive(false);
  // Held as a Ref, not a plain reference, because the listeners stay with the check: if the
  // component is gone, TryGet gives null and the call is skipped. Success and failure both reach
  // the component directly, so its object may still be inactive at that time.
  engine::Ref<RemoteConfigManager> remoteRef = &remote;
  check.AddOnInitSucceedListener([remoteRef] {
    if (RemoteConfigManager* r = remoteRef.TryGet()) r->OnFirebaseAvailable();
  });
  check.AddOnInitFailedListener([remoteRef] {
    if (RemoteConfigManager* r = remoteRef.TryGet()) r->OnFirebaseUnavailable();
  });
  // A static call, so the lambda holds no pointer to the facade.
  remote.OnRemoteConfigUpdated([] { MySimpleAdController::OnRemoteConfigUpdated(); });
  Keep(root);

  engine::SceneObject& attribution = engine::CreateObject("AppsFlyerManager");
  AppsFlyerManager& manager = attribution.AddComponent<AppsFlyerManager>();
  manager.keepAcrossScenes = true;
  engine::SceneObject& sdkObject = engine::CreateObject("AttributionSdkObject", &attribution);
  manager.appsFlyerObjectScript = &sdkObject.AddComponent<AttributionSdkObject>();
  sdkObject.SetActive(false);
  Keep(attribution);

  engine::SceneObject& ga = engine::CreateObject("GAManager");
  ga.AddComponent<GAManager>().keepAcrossScenes = true;
  Keep(ga);
}

}  // namespace

// There is no check for an earlier set: a second call would create the roots again.
void BuildFirstSceneServices() {
  BuildAds();
  BuildConsent();
  BuildAnalytics();
}

// Unlike the first scene's roots, none of these is handed to Keep here.
void BuildGameSceneServices() {
  engine::CreateObject("NetworkManager").AddComponent<NetworkManager>();
  BuildNotices();
  engine::CreateObject("MyGAManager").AddComponent<MyGAManager>();
}

}  // namespace scenes
