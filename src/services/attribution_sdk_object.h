#pragma once
// AttributionSdkObject: the attribution service's own component in the scene. It carries the
// service key and the debug flag; AppsFlyerManager activates its object and starts the service
// through it, once. The key is never logged. Main thread.

#include <string>

#include "engine/engine.h"

namespace Kestal {

class AttributionSdkObject : public engine::Component {
 public:
  std::string devKey;  // empty: AppsFlyerManager takes ServiceSettings' key
  bool isDebug = false;

  // Starts the service with the key (the first call only); whether it accepted the key.
  bool StartService();
  bool Started() const { return started_; }

 private:
  bool asked_ = false, started_ = false;
};

}  // namespace Kestal
