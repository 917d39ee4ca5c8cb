// Strut: opens the game's window and runs it at its target pace until the window closes, Ctrl-C or
// SIGTERM, which are all a normal quit. Without a display or its content it says so in one line
// and exits with 1.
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
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (game.Running()) {
      if (quitSignal) game.Quit();
      const auto now = Clock::now();
      const auto frame = std::chrono::duration<double>(1.0 / game.Engine().targetFrameRate);
      // A minimised window is not drawn; the game still takes events so that it can come back.
      game.Frame(std::chrono::duration<double>(now - last).count(), !game.Engine().Paused());
      last = now;
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
    return game.Engine().ExitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "strut: %s\n", e.what());
    return 1;
  }
}
