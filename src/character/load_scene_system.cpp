/*
 * Runs the loading screen as one frame-by-frame routine in which the bar's own clock, not the
 * load's progress, drives the fill. The clock pauses at the half until the scene is in, so a slow
 * load holds the bar there. A failed load stores its reason and quits the engine with code 1,
 * without calling the callback.
 */
#include "character/load_scene_system.h"

#include "ads/my_simple_ad_controller.h"
#include "engine/core/log.h"

void LoadSceneSystem::StartLoadScene(std::string sceneName, std::function<void()> callback) {
  // The routine switches the owner off when it ends, so each new load has to switch it on again.
  Owner().SetActive(true);
  StartRoutine(LoadRoutine(std::move(sceneName), std::move(callback)));
}

// Both parameters are taken by value because the coroutine outlives its caller's arguments across
// the waits.
engine::Routine LoadSceneSystem::LoadRoutine(std::string sceneName, std::function<void()> callback) {
  co_await engine::Seconds(kDelaySeconds);
  auto& engine = engine::Engine::Get();
  auto load = engine.Scenes().LoadAsync(sceneName, engine::LoadMode::Single);
  load->allowActivation = false;
  double t = 0;
  bool adCanShow = false, adTriggered = false;
  for (;;) {
    if (load->Failed()) {
      failure_ = "the scene \"" + sceneName + "\" could not load: " + load->Error();
      engine::log::Error("LoadSceneSystem - {}", failure_);
      engine.Quit(1);
      co_return;
    }
    // Asked again each frame until an ad can show, since the SDK may become ready while the bar
    // runs; adTriggered then ends the asking.
    if (!adTriggered && !adCanShow && MySimpleAdController::PrimarySdkInitialized()) {
      auto& facade = MySimpleAdController::Instance();
      adCanShow = facade.CanShowAppOpenAd(facade.DefaultAppOpenAdUnitId);
    }
    if (adCanShow && !adTriggered) {
      MySimpleAdController::MyShowAppOpenAd();
      adTriggered = true;
    }
    const double p = t / kBarSeconds;
    const bool loaded = load->IsDone();
    // With 7 seconds, p reaches 0.5 at t = 3.5. From there t grows only on frames where the load
    // is done.
    if ((p < 0.5 && !loaded) || (p >= 0.5 && loaded)) {
      if (auto* bar = fillBar.TryGet()) bar->fillAmount = static_cast<float>(p);
      t += engine.GetClock().Delta();
    }
    if (p >= 0.5 && !loaded) load->allowActivation = true;
    co_await engine::NextFrame();
    if (t >= kBarSeconds) break;
  }
  engine::log::Info("LoadSceneSystem - {} is in", sceneName);
  // Runs while the loading screen is still active, so it can set up the new scene behind it.
  if (callback) callback();
  Owner().SetActive(false);
}
