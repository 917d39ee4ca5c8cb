/*
 * Bridges the platform's dependency check to the base service manager: the check's callback calls
 * one of two inherited handlers, and Ready reads the resulting initialized state.
 */
#include "services/firebase_manager.h"

#include "services/service_ports.h"

namespace Kestal {

engine::Routine FirebaseManager::OnFirstFrame() {
  co_await SingletonServiceManager::OnFirstFrame();
  engine::log::Info("FirebaseManager: checking the platform dependencies");
  // The result may come after this object is gone, so the callback holds a Ref and drops the
  // result when TryGet finds nothing.
  engine::Ref<FirebaseManager> self(this);
  AnalyticsPort().CheckAndFixDependencies([self](platform::DependencyStatus status) {
    FirebaseManager* manager = self.TryGet();
    if (!manager) return;
    if (status == platform::DependencyStatus::Available) {
      engine::log::Info("FirebaseManager: the platform dependencies are available");
      manager->OnInitSucceedHandler();
    } else {
      engine::log::Error("FirebaseManager: could not resolve all dependencies: {}",
                         platform::DependencyStatusName(status));
      manager->OnInitFailedHandler();
    }
  });
}

bool FirebaseManager::Ready() {
  const FirebaseManager* manager = TryInstance();
  return manager && manager->IsInitialized();
}

}  // namespace Kestal
