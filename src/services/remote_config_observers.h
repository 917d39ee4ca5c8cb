#pragma once
// Observer interfaces of the platform services' start-up. The remote-configuration observer's
// operations have empty default bodies, so an implementer overrides only what it answers.

namespace Kestal {

class IRemoteConfigEventObserver {
 public:
  virtual ~IRemoteConfigEventObserver() = default;
  virtual void OnRemoteConfigUnavailable() {}
  virtual void OnRemoteConfigStartToFetching() {}
  virtual void OnRemoteConfigUpdated() {}
};

class IFirebaseObserver {
 public:
  virtual ~IFirebaseObserver() = default;
  virtual void OnFirebaseAvailable() = 0;
  virtual void OnFirebaseUnavailable() = 0;
};

}  // namespace Kestal
