/*
 * Decides at each call between an installed service and the platform's own, using one shared
 * ServicePorts record. No choice is cached, so a new install takes effect at the next call, while
 * a reference fetched earlier still points to the service it came from.
 */
#include "services/service_ports.h"

#include "platform/ads/mediation_sdk.h"
#include "platform/ads/mobile_ads_sdk.h"

namespace Kestal {
namespace {
ServicePorts& Installed() {
  // Built on first use with every member empty, so the platform services answer until something is
  // installed.
  static ServicePorts ports;
  return ports;
}
}  // namespace

// Replaces the whole record: installing only a network port also drops an analytics port set
// before.
void InstallPorts(ServicePorts ports) { Installed() = std::move(ports); }

platform::AnalyticsService& AnalyticsPort() {
  return Installed().analytics ? *Installed().analytics : platform::Analytics();
}
platform::AttributionService& AttributionPort() {
  return Installed().attribution ? *Installed().attribution : platform::Attribution();
}
platform::RemoteConfigService& RemoteConfigPort() {
  return Installed().remoteConfig ? *Installed().remoteConfig : platform::RemoteConfig();
}
platform::ConsentPlatform& ConsentPort() {
  return Installed().consent ? *Installed().consent : platform::Consent();
}
platform::Network& NetworkPort() { return Installed().network ? *Installed().network : platform::Net(); }
platform::ActivityBridge& ActivityPort() {
  return Installed().activity ? *Installed().activity : platform::Activity();
}

std::string MediationCountryCode() {
  if (Installed().countryCode) return Installed().countryCode();
  return platform::ads::Mediation().Configuration().countryCode;
}

void RaiseMobileAdEventsOnMainThread(bool onMainThread) {
  if (Installed().raiseAdEventsOnMainThread) return Installed().raiseAdEventsOnMainThread(onMainThread);
  platform::ads::MobileAds().SetRaiseAdEventsOnMainThread(onMainThread);
}

}  // namespace Kestal
