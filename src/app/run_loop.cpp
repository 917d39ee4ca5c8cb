/*
 * Runs the game in real time, passing each frame the seconds measured since the previous one. A
 * signal only sets a flag, because little else may be done inside a handler; the loop turns it
 * into a quit.
 */
#include "app/run_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
std::atomic<bool> quitSignal{false};
void OnSignal(int) { quitSignal = true; }
}  // namespace

int RunWindowed(GameOptions options, const char* program) {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    if (options.contentRoot.empty()) options.contentRoot = GameApp::DefaultContentRoot();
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
      // The wait counts from the frame's start: at 60 frames per second, 5 ms of work leaves about
      // 11.7 ms of sleep, and a late frame does not sleep.
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
    return game.Engine().ExitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program, e.what());
    return 1;
  }
}
