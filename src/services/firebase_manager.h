#pragma once
// FirebaseManager: runs the platform dependency check of the analytics and remote-configuration
// services at its first frame. Success (isInitialized) is the gate of every analytics call; the
// scene binds its success to RemoteConfigManager::OnFirebaseAvailable and its failure to
// OnFirebaseUnavailable. A failed check leaves analytics dropped for the whole run; nothing is
// retried. The check reports on the main thread; everything here runs there.

#include "foundation/services/singleton_service_manager.h"

namespace Kestal {

class FirebaseManager : public Core::SingletonServiceManager<FirebaseManager> {
 public:
  engine::Routine OnFirstFrame() override;

  // Whether the dependency check has succeeded in this run (false while there is no manager).
  static bool Ready();
};

}  // namespace Kestal
