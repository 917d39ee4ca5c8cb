#pragma once
// ConsentFlowSettings: texts of the consent popup, loaded by its type name like every settings
// table. Nothing reads it yet; the address the popup's link opens is ServiceSettings'.

#include <string>

#include "foundation/settings/singleton_data_asset.h"

namespace Kestal {

class ConsentFlowSettings : public Core::SingletonDataAsset<ConsentFlowSettings> {
 public:
  std::string PolicyTitle =
      "To use \"{app_name}\" you must agree to our Privacy Policy. We put a lot of love into this app and we hope "
      "you enjoy it!";
  std::string PolicyMessage = "Please press \"Continue\" to agree our {privacy_policy} and start using our app.";
  std::string PolicyUrl;
  std::string NSUserTrackingUsageDescription = "This only uses device info for more interesting and relevant ads";

  static auto Fields() {
    return std::tuple{JSON_FIELD(ConsentFlowSettings, PolicyTitle), JSON_FIELD(ConsentFlowSettings, PolicyMessage),
                      JSON_FIELD(ConsentFlowSettings, PolicyUrl),
                      JSON_FIELD(ConsentFlowSettings, NSUserTrackingUsageDescription)};
  }
};

}  // namespace Kestal
