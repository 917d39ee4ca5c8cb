// playtest: plays a script against the real game without a display, on a simulated clock.
//
//   playtest [--data DIR] [--seed N] [--size WxH] [--now 2026-03-01T09:30] [--scene NAME] SCRIPT
//
// SCRIPT is a file, or `-` for standard input. Without --data the game starts fresh on a
// temporary folder. Exit codes: 0 when the script ran to its end (or to a `kill`); 1 when a step
// failed, an error went uncaught or the game stopped on one; 2 for a bad command line or script.
// The script's output (screen, stats, failures) goes to standard output, the game's log to
// standard error.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game_host.h"
#include "runner.h"
#include "script.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--seed N] [--size WxH] [--now 2026-03-01T09:30] [--scene NAME] SCRIPT\n"
    "       SCRIPT is a file, or - for standard input\n";

template <class T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<glm::ivec2> Size(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = Whole<int>(text.substr(0, x)), h = Whole<int>(text.substr(x + 1));
  if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
  return glm::ivec2(*w, *h);
}

struct CommandLine {
  GameOptions game;
  std::string script;
};

// The options, or a complaint on standard error and nothing.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  line.game.window.size = {540, 960};
  auto bad = [](const std::string& why) -> std::optional<CommandLine> {
    std::cerr << "playtest: " << why << "\n" << kUsage;
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.size() > 2 && arg.substr(0, 2) == "--") {
      if (i + 1 == argc) return bad(std::string(arg) + " needs a value");
      const std::string value = argv[++i];
      if (arg == "--data") {
        line.game.dataFolder = value;
      } else if (arg == "--seed") {
        const auto seed = Whole<std::uint64_t>(value);
        if (!seed) return bad("--seed takes a whole number, not \"" + value + "\"");
        line.game.seed = *seed;
      } else if (arg == "--size") {
        const auto size = Size(value);
        if (!size) return bad("--size takes WIDTHxHEIGHT in pixels, not \"" + value + "\"");
        line.game.window.size = *size;
      } else if (arg == "--now") {
        const auto now = engine::Calendar::ParseLocal(value);
        if (!now) return bad("--now takes a local time like 2026-03-01T09:30, not \"" + value + "\"");
        line.game.now = *now;
      } else if (arg == "--scene") {
        line.game.firstScene = value;
      } else {
        return bad("unknown option " + std::string(arg));
      }
    } else if (line.script.empty()) {
      line.script = arg;
    } else {
      return bad("one script at a time");
    }
  }
  if (line.script.empty()) return bad("no script given");
  return line;
}

std::optional<std::string> ReadScript(const std::string& name) {
  std::ostringstream text;
  if (name == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  auto line = ParseCommandLine(argc, argv);
  if (!line) return 2;
  const auto text = ReadScript(line->script);
  if (!text) {
    std::cerr << "playtest: cannot read " << line->script << "\n";
    return 2;
  }
  const playtest::Script script = playtest::Parse(*text);
  if (!script.errors.empty()) {
    for (const auto& e : script.errors) std::cout << "line " << e.line << ": " << e.message << "\n";
    return 2;
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // simulated time plays no sound, unless asked to
  line->game.contentRoot = GameApp::DefaultContentRoot();
  try {
    int code = 0, gameCode = 0;
    {
      playtest::GameHost host(line->game);
      code = playtest::Run(script, host, std::cout, line->game.seed);
      gameCode = host.GameExitCode();
    }  // the game's teardown, whose errors count too
    // What no step sees: an error while the game started or went, or the game stopping itself.
    if (code == 0 && engine::log::UncaughtErrorCount() != 0) {
      std::cout << "failed: an uncaught error while the game started or quit (see the log)\n";
      code = 1;
    }
    if (code == 0 && gameCode != 0) {
      std::cout << "failed: the game stopped with code " << gameCode << " (see the log)\n";
      code = 1;
    }
    return code;
  } catch (const std::exception& e) {
    std::cerr << "playtest: " << e.what() << "\n";
    return 1;
  }
}
