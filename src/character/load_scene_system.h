#pragma once
// LoadSceneSystem: the loading screen. A bar fills over 7 seconds while the game scene loads
// with its activation held; the scene is let in at the half, and the second half runs only once
// it has loaded. At most one app-open ad shows per loading screen, while the bar runs.

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/graphics/image.h"

class LoadSceneSystem : public engine::Component {
 public:
  static constexpr double kDelaySeconds = 1;
  static constexpr double kBarSeconds = 7;

  engine::Ref<engine::UiImage> fillBar;

  // Shows the loading screen and starts the loading routine.
  void StartLoadScene(std::string sceneName, std::function<void()> callback);

  // Why a load failed, for the shell to report; empty while all is well.
  const std::string& Failure() const { return failure_; }

 private:
  engine::Routine LoadRoutine(std::string sceneName, std::function<void()> callback);
  std::string failure_;
};
