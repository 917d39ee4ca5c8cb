#pragma once
// ServiceSettings: the service layer's own table (tables/ServiceSettings.json). The connectivity
// check fetches checkUrl every checkInterval seconds; an empty address makes it trust the
// device's reachability alone, so the shipped game contacts nobody. attributionKey starts the
// attribution service and is never logged. privacyPolicyUrl is what the consent popup's link
// opens. A missing table yields null (the readers keep their own defaults). Main thread only.

#include <string>

#include "foundation/settings/singleton_data_asset.h"

namespace Kestal {

class ServiceSettings : public Core::SingletonDataAsset<ServiceSettings> {
 public:
  std::string checkUrl;
  float checkInterval = 10;
  std::string attributionKey;
  std::string privacyPolicyUrl;

  static auto Fields() {
    return std::tuple{JSON_FIELD(ServiceSettings, checkUrl), JSON_FIELD(ServiceSettings, checkInterval),
                      JSON_FIELD(ServiceSettings, attributionKey),
                      JSON_FIELD(ServiceSettings, privacyPolicyUrl)};
  }
};

}  // namespace Kestal
