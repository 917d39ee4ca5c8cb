// Strut: starts the engine on the data folder and the baked content, and runs frames at 61 a
// second until the window closes, Ctrl-C or SIGTERM, which are a normal quit.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/settings/game_settings.h"
#include "platform/audio_device.h"

namespace {

std::atomic<bool> quitSignal{false};
void OnSignal(int) { quitSignal = true; }

std::filesystem::path ContentRoot() {
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  return exe.parent_path().parent_path() / "content";
}

constexpr double kFrameSeconds = 1.0 / 61;

}  // namespace

int main() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    engine::EngineOptions options;
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    options.contentRoot = ContentRoot();
    engine::Engine engine(options);
    engine::log::OpenFile(engine.Data().Root().string());
    platform::StartAudio();
    if (!Kestal::Core::GameSettings::Instance()) {
      std::fprintf(stderr, "strut: the game's content is missing from %s\n", ContentRoot().c_str());
      return 1;
    }
    engine::log::Info("Strut started; data in {}", engine.Data().Root().string());
    std::puts("Strut is running without a window for now; press Ctrl-C to stop.");
    auto last = std::chrono::steady_clock::now();
    while (!quitSignal && !engine.QuitRequested()) {
      const auto now = std::chrono::steady_clock::now();
      engine.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      std::this_thread::sleep_until(now + std::chrono::duration<double>(kFrameSeconds));
    }
    engine.Quit();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "strut: %s\n", e.what());
    return 1;
  }
}
