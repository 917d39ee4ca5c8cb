#pragma once
// The outside services that this layer talks to, behind one switch: each port is the platform's
// own service unless another was installed (a test's fake). Install before the managers start
// and uninstall (InstallPorts({})) after they are gone. Main thread only.

#include <functional>
#include <string>

#include "platform/activity.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "platform/network.h"
#include "platform/remote_config.h"

namespace Kestal {

struct ServicePorts {
  platform::AnalyticsService* analytics = nullptr;
  platform::AttributionService* attribution = nullptr;
  platform::RemoteConfigService* remoteConfig = nullptr;
  platform::ConsentPlatform* consent = nullptr;
  platform::Network* network = nullptr;
  platform::ActivityBridge* activity = nullptr;
  // The country code of the primary mediation SDK's configuration.
  std::function<std::string()> countryCode;
  // The mobile-ads SDK's switch that raises its ad events on the main thread.
  std::function<void(bool)> raiseAdEventsOnMainThread;
};

// Members left empty fall back to the platform's services.
void InstallPorts(ServicePorts ports);

platform::AnalyticsService& AnalyticsPort();
platform::AttributionService& AttributionPort();
platform::RemoteConfigService& RemoteConfigPort();
platform::ConsentPlatform& ConsentPort();
platform::Network& NetworkPort();
platform::ActivityBridge& ActivityPort();
std::string MediationCountryCode();
void RaiseMobileAdEventsOnMainThread(bool onMainThread);

}  // namespace Kestal
