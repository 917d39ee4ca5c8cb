/*
 * Carries remote configuration through a chain of asynchronous steps: register defaults, fetch,
 * activate, then write into GameSettings and save. Each step is started by the completion of the
 * one before, so the order holds without any state variable. Completions pass through OnMain,
 * which looks the manager up again on the main thread before running the next step. The chain ends
 * in the inherited success or failure handler, which also serves a failed dependency check and a
 * missing settings table.
 */
#include "services/remote_config_manager.h"

#include <fmt/chrono.h>

#include "foundation/settings/build_settings.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "services/firebase_manager.h"
#include "services/remote_values.h"
#include "services/service_ports.h"

namespace Kestal {
namespace {

using Utilities::MainThreadDispatcher;

// Rounding down to whole seconds keeps %S from printing a fraction: 12:00:05.9 is written as
// 12:00:05 UTC.
std::string Stamp(std::chrono::system_clock::time_point t) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", std::chrono::floor<std::chrono::seconds>(t));
}

}  // namespace

void RemoteConfigManager::OnEnabled() {
  engine::log::Info("RemoteConfigManager: OnEnable");
  // OnFirstFrame tests this reference before it starts the chain, and ParseData writes through it
  // at the end.
  gameSettings = Core::GameSettings::Instance();
}

void RemoteConfigManager::OnFirebaseAvailable() { Owner().SetActive(true); }

void RemoteConfigManager::OnFirebaseUnavailable() { OnInitFailedHandler(); }

void RemoteConfigManager::FollowDependencyCheck(FirebaseManager& firebase) {
  // The listeners hold a reference instead of a raw this, because the check may finish after this
  // manager is destroyed; TryGet then yields null and nothing is called.
  engine::Ref<RemoteConfigManager> self(this);
  firebase.AddOnInitSucceedListener([self] {
    if (RemoteConfigManager* manager = self.TryGet()) manager->OnFirebaseAvailable();
  });
  firebase.AddOnInitFailedListener([self] {
    if (RemoteConfigManager* manager = self.TryGet()) manager->OnFirebaseUnavailable();
  });
}

std::string RemoteConfigManager::Prefix() const {
  const Core::BuildSettings* build = Core::BuildSettings::Instance();
  // A missing BuildSettings table counts as Development, so require_network is then looked up as
  // dev_require_network.
  const bool development = !build || build->runtimeEnvironment == Core::BuildSettings::RuntimeEnvironment::Development;
  return development ? devPrefixKey : std::string();
}

std::map<std::string, std::string> RemoteConfigManager::Defaults(const Core::GameSettings& settings) {
  std::map<std::string, std::string> defaults;
  const engine::json::Json fields = engine::json::ToJson(settings);
  // Text is copied as it is because dump() would wrap it in quotes, making abc into "abc". Other
  // values have no such problem: 10 becomes 10 and true becomes true.
  for (const auto& [name, value] : fields.items())
    defaults[name] = value.is_string() ? value.get<std::string>() : value.dump();
  return defaults;
}

// Any thread: only copies the reference, which is resolved on the main thread.
void RemoteConfigManager::OnMain(engine::Ref<RemoteConfigManager> self, std::function<void(RemoteConfigManager&)> step) {
  MainThreadDispatcher::RunOnMainThread([self, step = std::move(step)] {
    if (RemoteConfigManager* manager = self.TryGet()) step(*manager);
  });
}

engine::Routine RemoteConfigManager::OnFirstFrame() {
  co_await SingletonServiceManager::OnFirstFrame();
  engine::log::Info("RemoteConfigManager: InitializeRemoteConfig");
  // Without the table there is nothing to take defaults from or write into, so failure is reported
  // at once and no request is made.
  if (!gameSettings) {
    engine::log::Error("RemoteConfigManager: there is no GameSettings table to configure");
    OnInitFailedHandler();
    co_return;
  }
  MainThreadDispatcher::Instance();  // the drain that the completions are handed to
  engine::Ref<RemoteConfigManager> self(this);
  RemoteConfigPort().SetDefaultsAsync(Defaults(*gameSettings), [self] {
    OnMain(self, [](RemoteConfigManager& m) {
      engine::log::Info("RemoteConfigManager: RemoteConfig configured and ready!");
      m.Fetch();
    });
  });
}

void RemoteConfigManager::Fetch() {
  engine::log::Info("RemoteConfigManager: Fetching data...");
  engine::Ref<RemoteConfigManager> self(this);
  RemoteConfigPort().FetchAsync(std::chrono::seconds(0), [self](platform::TaskState state) {
    OnMain(self, [state](RemoteConfigManager& m) { m.OnFetchComplete(state); });
  });
}

void RemoteConfigManager::OnFetchComplete(platform::TaskState state) {
  using platform::TaskState;
  // This switch only logs how the task ended. Which report follows is decided by the status read
  // from the service below.
  switch (state) {
    case TaskState::Canceled: engine::log::Info("RemoteConfigManager:FetchComplete: Fetch canceled."); break;
    case TaskState::Faulted: engine::log::Info("RemoteConfigManager:FetchComplete: Fetch encountered an error."); break;
    case TaskState::Completed:
      engine::log::Info("RemoteConfigManager:FetchComplete: Fetch completed successfully!");
      break;
  }
  const platform::FetchInfo info = RemoteConfigPort().Info();
  switch (info.status) {
    case platform::LastFetchStatus::Success: {
      engine::Ref<RemoteConfigManager> self(this);
      // Copied out of info because that local is gone by the time activation completes.
      const auto fetchTime = info.fetchTime;
      RemoteConfigPort().ActivateAsync([self, fetchTime](bool) {
        OnMain(self, [fetchTime](RemoteConfigManager& m) { m.OnActivated(fetchTime); });
      });
      return;
    }
    case platform::LastFetchStatus::Failure:
      OnInitFailedHandler();
      if (info.reason == platform::FetchFailureReason::Throttled)
        engine::log::Info("RemoteConfigManager: Fetch throttled until {}", Stamp(info.throttledEndTime));
      else if (info.reason == platform::FetchFailureReason::Error)
        engine::log::Info("RemoteConfigManager: Fetch failed for unknown reason");
      return;
    case platform::LastFetchStatus::Pending:
      engine::log::Info("RemoteConfigManager: Latest Fetch call still pending.");
      OnInitFailedHandler();
      return;
  }
  // Reached only for a status outside the three cases above, since each of them returns. It keeps
  // listeners from waiting for a report that would not come.
  OnInitFailedHandler();
}

void RemoteConfigManager::OnActivated(std::chrono::system_clock::time_point fetchTime) {
  engine::log::Info("RemoteConfigManager:FetchComplete: Remote data loaded and ready (last fetch time {}).",
                    Stamp(fetchTime));
  // The write-back must come before the success handler, so that its listeners already read the
  // new settings.
  ParseData();
  engine::log::Info("RemoteConfigManager:FetchComplete: Update GameSettings values successfully");
  OnInitSucceedHandler();
}

void RemoteConfigManager::ParseData() {
  engine::log::Info("RemoteConfigManager:ParseData");
  Core::GameSettings& settings = gameSettings.Get();
  const platform::RemoteConfigService& service = RemoteConfigPort();
  // The prefix is applied only to the lookup key, not to the field. Apply skips values that are
  // not remote or do not fit their field, so those fields keep their current content; the save
  // below runs even when no field was written.
  RemoteValues::Apply(settings, Prefix(), [&](const std::string& key) { return service.GetValue(key); });
  settings.SaveToPersistentData();
}

}  // namespace Kestal
