// Strut: runs the game at its target pace until the window closes, Ctrl-C or SIGTERM, which are
// a normal quit.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/game_app.h"

namespace {
std::atomic<bool> quitSignal{false};
void OnSignal(int) { quitSignal = true; }
}  // namespace

int main() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    GameOptions options;
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    options.contentRoot = GameApp::DefaultContentRoot();
    GameApp game(options);
    engine::Engine& engine = game.Engine();
    std::puts("Strut is running without a window for now; press Ctrl-C to stop.");
    auto last = std::chrono::steady_clock::now();
    while (!quitSignal && !engine.QuitRequested()) {
      const auto now = std::chrono::steady_clock::now();
      engine.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / engine.targetFrameRate));
    }
    engine.Quit();
    return engine.ExitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "strut: %s\n", e.what());
    return 1;
  }
}
