/*
 * Builds the window, engine, renderer and UI in dependency order, starts loading the first scene,
 * and then advances everything from Frame. Window events arrive through the listener overrides
 * during PumpEvents and are passed on to the engine before it steps.
 */
#include "app/game_app.h"

#include <stdexcept>

#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/core/log.h"
#include "engine/render/render_loaders.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "foundation/settings/game_settings.h"
#include "platform/audio_device.h"
#include "scenes/scenes.h"

namespace {
engine::EngineOptions EngineOptionsOf(const GameOptions& o) {
  engine::EngineOptions e;
  e.seed = o.seed;
  e.now = o.now;
  e.dataFolder = o.dataFolder;
  e.contentRoot = o.contentRoot;
  return e;
}
}  // namespace

GameApp::GameApp(const GameOptions& options) {
  // Tested before the window opens, so missing content fails without a window appearing.
  if (!std::filesystem::exists(options.contentRoot / "addresses.json"))
    throw std::runtime_error("the game's content is missing from " + options.contentRoot.string() +
                             " (build it with ./play or cmake --build)");
  window_ = platform::OpenWindow(options.window);
  engine_ = std::make_unique<engine::Engine>(EngineOptionsOf(options));
  engine::log::OpenFile(engine_->Data().Root().string());
  engine::RegisterRenderLoaders(engine_->Assets());
  engine::RegisterAnimationLoaders(engine_->Assets());
  renderer_ = std::make_unique<engine::Renderer>(*engine_, window_->DrawableSize());
  ui_ = std::make_unique<engine::UiSystem>(*engine_);
  engine_->GetInput().screenSize = window_->DrawableSize();
  engine_->GetInput().dpi = window_->Dpi();
  platform::StartAudio();
  if (!Kestal::Core::GameSettings::Instance())
    throw std::runtime_error("the settings table is missing from " + options.contentRoot.string());
  scenes::RegisterAll(engine_->Scenes());
  firstLoad_ = engine_->Scenes().LoadAsync(options.firstScene);
  engine::log::Info("Strut started; data in {}", engine_->Data().Root().string());
}

GameApp::~GameApp() {
  // Quit runs while the renderer and UI still exist. Both were built on the engine, so they are
  // released before it; the window, declared first, goes last.
  if (engine_) engine_->Quit();
  ui_.reset();
  renderer_.reset();
  engine_.reset();
}

void GameApp::Frame(double seconds, bool draw) {
  window_->PumpEvents(engine_->GetInput(), *this);
  // Whichever of Frame and SetPaused comes first reports the resume, and the flag keeps the other
  // from repeating it.
  if (!resumed_) {
    resumed_ = true;
    OnPause(false);
  }
  engine_->drawing = draw;
  engine_->Step(seconds);
  // Failure is tested before completion, so a load that reports both counts as failed. The message
  // is copied out before the load is released.
  if (firstLoad_ && firstLoad_->Failed()) {
    const std::string error = firstLoad_->Error();
    firstLoad_.reset();
    engine_->Quit(1);
    throw std::runtime_error("the game could not start: " + error);
  }
  if (firstLoad_ && firstLoad_->IsDone()) firstLoad_.reset();
  if (draw) window_->Present();
}

bool GameApp::Running() const { return !engine_->QuitRequested(); }

void GameApp::Quit(int exitCode) { engine_->Quit(exitCode); }

// Called with true before any Frame, this gives the engine a resume and then a pause.
void GameApp::SetPaused(bool paused) {
  if (!resumed_) {
    resumed_ = true;
    OnPause(false);
  }
  OnPause(paused);
}

void GameApp::OnPause(bool paused) { engine_->SetPaused(paused); }
void GameApp::OnFocus(bool focused) { engine_->SetFocus(focused); }
void GameApp::OnQuit() { engine_->Quit(); }
void GameApp::OnResize(glm::ivec2 drawableSize) {
  renderer_->SetWindowSize(drawableSize);
  engine_->GetInput().screenSize = drawableSize;
}

std::filesystem::path GameApp::DefaultContentRoot() {
  // The link names the running executable, so the working directory does not matter: /a/bin/strut
  // gives /a/content.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  return exe.parent_path().parent_path() / "content";
}
