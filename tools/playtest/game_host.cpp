#include "game_host.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_system.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::UiProbe;

constexpr glm::vec2 kReferenceSize{1080, 1920};  // the screen canvas's layout

fs::path MakeScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder in " + fs::temp_directory_path().string());
  return pattern;
}

}  // namespace

GameHost::GameHost(GameOptions options) {
  options.window.offscreen = true;
  if (!options.dataFolder) options.dataFolder = scratch_ = MakeScratchFolder();
  try {
    app_ = std::make_unique<GameApp>(options);
  } catch (...) {
    if (!scratch_.empty()) fs::remove_all(scratch_);
    throw;
  }
}

GameHost::~GameHost() {
  app_.reset();  // writes what the game saves on the way out before its folder can go
  std::error_code ignored;
  if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
}

void GameHost::Frame(bool draw) { app_->Frame(kFrameSeconds, draw); }

float GameHost::Scale() const {
  return engine::CanvasScale(app_->Ui().WindowSize(), kReferenceSize, engine::CanvasMatch::Expand);
}

Target GameHost::Describe(const SceneObject& o) const {
  engine::UiSystem& ui = app_->Ui();
  const UiProbe probe(ui);
  Target t;
  t.name = o.Name();
  t.path = o.DebugPath();
  t.touchable = UiProbe::IsTouchable(o);
  t.onScreen = probe.Shown(o);
  t.reachable = t.onScreen && probe.Reachable(o);
  t.atRest = probe.AtRest(o);
  t.centre = probe.Centre(o).value_or(glm::vec2(-1)) / Scale();
  t.text = probe.TextOf(o);
  return t;
}

// Each query lays the UI out first: the game has run since the last layout, and the layout's
// list points at objects that the end of the frame may have destroyed.
Target GameHost::Find(const std::string& name) {
  app_->Ui().Layout();
  const SceneObject* o = UiProbe(app_->Ui()).Find(name);
  return o ? Describe(*o) : Target{};
}

std::vector<Target> GameHost::Touchables() {
  app_->Ui().Layout();
  std::vector<Target> out;
  std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    if (UiProbe::IsTouchable(o)) out.push_back(Describe(o));
    for (const SceneObject* child : o.Children()) visit(*child);
  };
  for (const engine::CanvasFrame& f : app_->Ui().Frames()) visit(*f.root);
  return out;
}

std::string GameHost::Listing() {
  app_->Ui().Layout();
  auto entries = UiProbe(app_->Ui()).Screen();
  for (auto& e : entries) e.centre /= Scale();
  return UiProbe::Format(entries);
}

void GameHost::FingerDown(int finger, glm::vec2 at) { app_->Engine().GetInput().FingerDown(finger, at * Scale()); }
void GameHost::FingerMove(int finger, glm::vec2 at) { app_->Engine().GetInput().FingerMove(finger, at * Scale()); }
void GameHost::FingerUp(int finger, glm::vec2 at) { app_->Engine().GetInput().FingerUp(finger, at * Scale()); }

bool GameHost::WalkToward(const std::string&, std::string& error) {
  error = "no stick in this scene";
  return false;
}

void GameHost::Stick(glm::vec2) {}

void GameHost::Pause(bool paused) { app_->SetPaused(paused); }

std::uint64_t GameHost::UncaughtErrors() const { return engine::log::UncaughtErrorCount(); }

bool GameHost::QuitRequested() const { return !app_->Running(); }

void GameHost::Quit() { app_->Quit(); }

void GameHost::Kill() {
  // The simulated clock runs far ahead of the disk: what the game handed to the storage writer
  // before the kill would long be on disk after that much play, so it is waited for. Nothing of
  // the game runs: no hook, no save.
  app_->Engine().Prefs().Flush();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::error_code ignored;
  if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
  std::_Exit(0);
}

}  // namespace playtest
