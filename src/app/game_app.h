#pragma once
// GameApp: the game as a program. It makes the engine on the data folder and the baked content,
// opens the sound device, registers the scenes and loads the first one; the caller steps it,
// in real time (the strut program) or simulated (the playtest tool).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"

struct GameOptions {
  std::optional<std::filesystem::path> dataFolder;
  std::filesystem::path contentRoot;
  std::uint64_t seed = 1;
  std::optional<engine::DateTime> now;
  std::string firstScene = "Boot";
};

class GameApp {
 public:
  // Throws std::runtime_error with one clear line when the content is missing.
  explicit GameApp(const GameOptions& options);
  ~GameApp();

  engine::Engine& Engine() { return *engine_; }
  // The content next to the running program: <bin>/../content.
  static std::filesystem::path DefaultContentRoot();

 private:
  std::unique_ptr<engine::Engine> engine_;
};
