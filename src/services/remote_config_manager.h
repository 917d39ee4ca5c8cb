#pragma once
// RemoteConfigManager: registers GameSettings as the remote defaults, fetches the remote values
// (no caching), activates them, writes every value that came from the remote side into its
// GameSettings field and saves the settings file, so that the next start begins from them.
// Its object stays inactive until OnFirebaseAvailable activates it, which starts it.
//
// Keys are the GameSettings field names, prefixed "dev_" in a Development build.
// Success (onInitSucceed, after the write-back and the save) and failure (fetch failed,
// throttled, pending, canceled or any other status: fields untouched, no file written) are
// reported through the service lifecycle.
//
// Threads: the service's completions arrive on its worker threads; each is handed to the main
// thread before it touches anything, so the lifecycle events, the log of the outcome, GameSettings
// and the file are all handled there. A completion that arrives after the manager is gone is
// dropped.

#include <chrono>
#include <map>
#include <string>

#include "foundation/services/singleton_service_manager.h"
#include "foundation/settings/game_settings.h"
#include "platform/remote_config.h"

namespace Kestal {

class FirebaseManager;

class RemoteConfigManager : public Core::SingletonServiceManager<RemoteConfigManager> {
 public:
  engine::Ref<Core::GameSettings> gameSettings;
  std::string devPrefixKey = "dev_";

  void OnEnabled() override;
  engine::Routine OnFirstFrame() override;

  // Bound in the scene to FirebaseManager's success and failure (FollowDependencyCheck).
  void OnFirebaseAvailable();
  void OnFirebaseUnavailable();
  // Binds the two above to the check's success and failure, for as long as this manager lives.
  void FollowDependencyCheck(FirebaseManager& firebase);
  void OnRemoteConfigUnavailable(std::function<void()> action) { AddOnInitFailedListener(std::move(action)); }
  void OnRemoteConfigUpdated(std::function<void()> action) { AddOnInitSucceedListener(std::move(action)); }

  // The remote keys' prefix for this build.
  std::string Prefix() const;
  // The settings as remote defaults: field name to text (a nested record as its JSON text).
  static std::map<std::string, std::string> Defaults(const Core::GameSettings& settings);
  // Writes the remote values into the settings and saves their file.
  void ParseData();

 private:
  // Runs `step` on the main thread with the manager, if it still exists then. Any thread.
  static void OnMain(engine::Ref<RemoteConfigManager> self, std::function<void(RemoteConfigManager&)> step);
  void Fetch();
  void OnFetchComplete(platform::TaskState state);
  void OnActivated(std::chrono::system_clock::time_point fetchTime);
};

}  // namespace Kestal
