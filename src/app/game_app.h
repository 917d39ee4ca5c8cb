#pragma once
// GameApp: the game as a program. It opens the window (a real one, or offscreen for the playtest
// tool), makes the engine on the data folder and the baked content, the renderer and the UI,
// opens the sound device (silent when there is none), registers the scenes and loads the first
// one. The caller steps it: in real time (the strut program) or simulated (the playtest tool).
//
// The window's reports become the engine's lifecycle: minimised pauses, restored resumes, closed
// quits. The first Frame reports one resume, as a phone does when an app comes to the front.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/window.h"

namespace engine {
class Renderer;
class UiSystem;
}  // namespace engine

struct GameOptions {
  std::optional<std::filesystem::path> dataFolder;
  std::filesystem::path contentRoot;
  std::uint64_t seed = 1;
  std::optional<engine::DateTime> now;
  std::string firstScene = "Boot";
  platform::WindowOptions window;
};

class GameApp final : platform::WindowListener {
 public:
  // Throws platform::WindowError or std::runtime_error with one line fit to print when there is
  // no display, no GL ES 3.0, or the content is missing or unreadable.
  explicit GameApp(const GameOptions& options);
  ~GameApp() override;
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Takes the window's events, steps the engine by `seconds`, and, when `draw`, draws the frame
  // and shows it. Throws std::runtime_error with one line when the first scene fails to load.
  void Frame(double seconds, bool draw = true);
  bool Running() const;
  // A normal quit: every quit hook runs and the profile and preferences are written.
  void Quit(int exitCode = 0);
  // Minimised (true) and restored (false) as the window reports them, for a caller without a
  // window of its own (the playtest tool). The start's resume still comes first.
  void SetPaused(bool paused);

  engine::Engine& Engine() { return *engine_; }
  platform::Window& Window() { return *window_; }
  engine::Renderer& Renderer() { return *renderer_; }
  engine::UiSystem& Ui() { return *ui_; }

  // The content next to the running program: <bin>/../content.
  static std::filesystem::path DefaultContentRoot();

 private:
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void OnResize(glm::ivec2 drawableSize) override;

  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::shared_ptr<engine::SceneLoad> firstLoad_;
  bool resumed_ = false;
};
