#include "app/game_app.h"

#include <stdexcept>

#include "engine/core/log.h"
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

GameApp::GameApp(const GameOptions& options)
    : engine_(std::make_unique<engine::Engine>(EngineOptionsOf(options))) {
  if (!std::filesystem::exists(options.contentRoot / "addresses.json"))
    throw std::runtime_error("the game's content is missing from " + options.contentRoot.string());
  engine::log::OpenFile(engine_->Data().Root().string());
  platform::StartAudio();
  if (!Kestal::Core::GameSettings::Instance())
    throw std::runtime_error("the settings table is missing from " + options.contentRoot.string());
  scenes::RegisterAll(engine_->Scenes());
  engine_->Scenes().LoadAsync(options.firstScene);
  engine::log::Info("Strut started; data in {}", engine_->Data().Root().string());
}

GameApp::~GameApp() { engine_->Quit(); }

std::filesystem::path GameApp::DefaultContentRoot() {
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  return exe.parent_path().parent_path() / "content";
}
