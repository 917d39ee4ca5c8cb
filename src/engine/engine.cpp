/*
 * Builds the engine's parts, drives them through each frame in a fixed order and takes them down
 * again. The constructor makes itself the current engine and connects the parts through hooks;
 * Step alternates world hooks and scheduler work with the systems registered for each phase.
 * Preferences are created on first request, and the frame, pause and quit paths skip them until
 * then.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/animation/tween_system.h"
#include "engine/audio/wav_clip.h"
#include "engine/core/log.h"
#include "engine/events/event_bus.h"
#include "engine/storage/storage_log.h"

namespace engine {
namespace {
// Each engine remembers the one it replaced in previous_ and puts it back when destroyed, so
// engines must end in reverse order of creation.
Engine* current = nullptr;
}  // namespace

Engine::Engine(EngineOptions options)
    : mainThread_(std::this_thread::get_id()),
      scheduler_(clock_),
      world_(scheduler_),
      scenes_(world_),
      tweens_(std::make_unique<TweenSystem>(clock_)),
      assets_(std::make_unique<AssetStore>()),
      data_(options.dataFolder ? storage::DataFolder(*options.dataFolder)
                               : storage::DataFolder::Default()),
      previous_(current) {
  current = this;
  Random::Shared().Seed(options.seed);
  if (options.now) calendar_.Simulate(*options.now, 0);
  // Hands every freed object to the tween system, so that tweens tied to it do not outlive it.
  world_.onFreed = [this](const Object* o) { tweens_->KillAll(o); };
  RegisterAudioLoaders(*assets_);
  if (options.contentRoot) assets_->SetRoot(*options.contentRoot);
  storage::SetStorageLogHook([](std::string_view line) { log::Warn("{}", line); });
}

storage::Prefs& Engine::Prefs() {
  if (!prefs_) prefs_ = std::make_unique<storage::Prefs>(data_);
  return *prefs_;
}

Engine::~Engine() {
  // Cleared while tweens_ still exists, because onFreed uses it; tweens_ is declared after world_
  // and so would be destroyed first.
  world_.Clear();
  scheduler_.Clear();
  tweens_->Clear();
  scenes_.Clear();
  assets_->Clear();
  // Reset before the storage hook is removed, so a line reported during the last write still
  // reaches the log.
  prefs_.reset();  // flushes
  storage::SetStorageLogHook(nullptr);
  detail::ClearBusChannels();
  current = previous_;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Engine* Engine::TryGet() { return current; }

void Engine::Step(double realSeconds) {
  if (paused_) {
    clock_.PausedFrame(realSeconds);
    input_.BeginFrame();
    RunSystems(Phase::Input);
    if (drawing) RunSystems(Phase::Draw);
    return;
  }
  clock_.BeginFrame(realSeconds);
  input_.BeginFrame();
  RunSystems(Phase::Input);
  assets_->Update();
  scenes_.Update();
  world_.RunFirstFrames();
  // Runs as many times as the clock asks, possibly not at all in a short frame. Routines waiting
  // on a fixed step resume after that step's hooks and systems.
  while (clock_.NextFixedStep()) {
    world_.RunHook(kListFixed);
    RunSystems(Phase::FixedStep);
    scheduler_.ResumeAfterFixedStep();
  }
  clock_.EndFixedSteps();
  RunSystems(Phase::Interpolation);
  world_.RunHook(kListFrame);
  scheduler_.RunTimers();
  scheduler_.ResumeRoutines();
  tweens_->Update();
  RunSystems(Phase::Navigation);
  RunSystems(Phase::Animation);
  world_.RunHook(kListLate);
  RunSystems(Phase::LateFrame);
  RunSystems(Phase::Cloth);
  RunSystems(Phase::Cameras);
  // Comes after every hook that may ask for destruction and before Draw, so drawing does not meet
  // objects removed this frame.
  world_.RunDestruction();
  if (drawing) RunSystems(Phase::Draw);
  RunSystems(Phase::EndOfFrame);
  if (prefs_) prefs_->EndFrame();
}

void Engine::SetPaused(bool paused) {
  // Set before the broadcast, so hooks that read Paused() see the new value. The flush comes last
  // to include what those hooks stored.
  paused_ = paused;
  world_.Broadcast(kListPause, paused);
  if (paused && prefs_) prefs_->Flush();
}

void Engine::SetFocus(bool focused) { world_.Broadcast(kListFocus, focused); }

void Engine::Quit(int exitCode) {
  // A nonzero code from a later call still counts, while zero never clears one: Quit(0) then
  // Quit(3) exits with 3, and the hooks run once.
  if (exitCode != 0) exitCode_ = exitCode;
  if (quit_) return;
  // Set before the broadcast, so a quit hook that calls Quit again returns early instead of
  // recursing.
  quit_ = true;
  world_.Broadcast(kListQuit, true);
  if (prefs_) prefs_->Flush();
}

Engine::SystemId Engine::AddSystem(Phase phase, std::function<void()> system) {
  // Ids start at 1, so a default SystemId of 0 matches no system.
  systems_[static_cast<int>(phase)].push_back({++nextSystem_, std::move(system)});
  return {nextSystem_};
}

void Engine::RemoveSystem(SystemId id) {
  // The id does not record its phase, so every list is searched; an unknown id removes nothing.
  for (auto& list : systems_)
    std::erase_if(list, [&](const System& s) { return s.id == id.value; });
}

void Engine::RunSystems(Phase phase) {
  auto& list = systems_[static_cast<int>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Caught per system, so one that throws a std::exception is logged and counted while the rest
    // of the phase still runs.
    try {
      list[i].run();
    } catch (const std::exception& e) {
      log::UncaughtError("system", e.what());
    }
  }
}

}  // namespace engine
