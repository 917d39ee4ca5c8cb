/*
 * Asks the port to start just once; later calls repeat the stored answer, refusals included.
 */
#include "services/attribution_sdk_object.h"

#include "services/service_ports.h"

namespace Kestal {

bool AttributionSdkObject::StartService() {
  if (!asked_) {
    asked_ = true;
    started_ = AttributionPort().Start(devKey, isDebug);
  }
  return started_;
}

}  // namespace Kestal
