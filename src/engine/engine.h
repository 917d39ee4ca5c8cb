#pragma once
// Engine: the clocks, the random source, the world of scene objects, routines, timed calls,
// tweens, scenes, and the frame that runs them. One exists at a time (Engine::Get()); it runs on
// the thread that made it, which is the main thread.
//
// A frame (Step):
//   input; asset completions; scene loads; first frames; fixed steps of 0.02 s (OnFixedStep, physics, trigger
//   reports); interpolation (bodies blended between the last two steps); OnFrame; timed calls,
//   routines, tweens; navigation; animation; late frame
//   (OnLateFrame, then late systems: pose, bones); cloth, over the bones' final placement;
//   cameras, after everything they follow has settled; destruction; drawing; end of frame (storage).
// Drawing only reads, so the whole game runs without it. While paused, a step only takes input
// and draws, and no clock moves.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/input/touch.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace engine {

class TweenSystem;

enum class Phase { Input, FixedStep, Interpolation, Navigation, Animation, LateFrame, Cloth, Cameras, Draw, EndOfFrame, Count };

struct EngineOptions {
  std::uint64_t seed = 1;
  std::optional<DateTime> now;  // a simulated calendar start; the system clock when empty
  std::optional<std::filesystem::path> dataFolder;  // the default data folder when empty
  std::optional<std::filesystem::path> contentRoot;  // the baked content
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this run; throws std::logic_error when there is none.
  static Engine& Get();
  static Engine* TryGet();
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  Clock& GetClock() { return clock_; }
  Calendar& GetCalendar() { return calendar_; }
  DateTime Now() const { return calendar_.Now(clock_.RealTime()); }
  Scheduler& GetScheduler() { return scheduler_; }
  World& GetWorld() { return world_; }
  SceneManager& Scenes() { return scenes_; }
  TweenSystem& Tweens() { return *tweens_; }
  AssetStore& Assets() { return *assets_; }
  Input& GetInput() { return input_; }
  const storage::DataFolder& Data() const { return data_; }
  // The preference store, loaded on first use; written after each frame that changed it and
  // waited for on pause and quit.
  storage::Prefs& Prefs();

  // One frame of `realSeconds`.
  void Step(double realSeconds);
  bool drawing = true;
  // The pace the application keeps, in frames a second.
  int targetFrameRate = 61;

  // Application lifecycle, reported to every component that has the hook.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void SetFocus(bool focused);
  // Runs OnQuit everywhere once; the application then stops stepping and exits with `exitCode`.
  void Quit(int exitCode = 0);
  int ExitCode() const { return exitCode_; }
  bool QuitRequested() const { return quit_; }

  struct SystemId {
    std::uint64_t value = 0;
  };
  SystemId AddSystem(Phase phase, std::function<void()> system);
  void RemoveSystem(SystemId id);

 private:
  void RunSystems(Phase phase);

  std::thread::id mainThread_;
  Clock clock_;
  Calendar calendar_;
  Scheduler scheduler_;
  World world_;
  SceneManager scenes_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<AssetStore> assets_;
  Input input_;
  storage::DataFolder data_;
  std::unique_ptr<storage::Prefs> prefs_;
  struct System {
    std::uint64_t id;
    std::function<void()> run;
  };
  std::vector<System> systems_[static_cast<int>(Phase::Count)];
  std::uint64_t nextSystem_ = 0;
  bool paused_ = false, quit_ = false;
  int exitCode_ = 0;
  Engine* previous_ = nullptr;
};

// Shorthands for the current engine.
inline SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr) {
  return Engine::Get().GetWorld().CreateObject(std::move(name), parent);
}
inline void Destroy(Object* target) { Engine::Get().GetWorld().Destroy(target); }
inline void Destroy(Object& target) { Destroy(&target); }
inline Clock& Time() { return Engine::Get().GetClock(); }

}  // namespace engine
