/*
 * Sends each log line to one process-wide spdlog logger and copies it into every live Capture. The
 * logger, capture list and uncaught-error count sit in a single State, built on the first call to
 * S(). OpenFile puts a file sink beside the console one. A Capture registers a pointer to its own
 * line list, so it has to unregister before that list is freed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::string fileFolder;
  std::mutex mutex;  // guards captures and fileFolder
  std::vector<std::vector<std::string>*> captures;
  std::atomic<std::uint64_t> uncaught{0};

  State() {
    console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(spdlog::level::info);
    logger = std::make_shared<spdlog::logger>("strut", console);
    // The logger itself passes Debug on and each sink applies its own floor, so
    // SetConsoleLevel(Level::Debug) works without touching the logger.
    logger->set_level(spdlog::level::debug);
    logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    // Info lines may wait in the file's buffer until a warning or error forces them out.
    logger->flush_on(spdlog::level::warn);
  }
};

State& S() {
  static State state;
  return state;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

// Captures store bare text without the sinks' pattern, so the level is put in front: an Error "x"
// is kept as "error: x", an Info "x" as just "x".
const char* Prefix(Level level) {
  switch (level) {
    case Level::Debug: return "debug: ";
    case Level::Info: return "";
    case Level::Warn: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& s = S();
  // Passed as an argument, so braces inside the text are not parsed as a format string.
  s.logger->log(ToSpd(level), "{}", text);
  std::lock_guard lock(s.mutex);
  // Captures receive every level, including lines that the sinks' floors drop.
  for (auto* lines : s.captures) lines->push_back(std::string(Prefix(level)) + std::string(text));
}

void SetConsoleLevel(Level level) { S().console->set_level(ToSpd(level)); }

void OpenFile(const std::string& folder) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.fileFolder == folder) return;
  s.fileFolder = folder;
  auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(folder + "/strut.log",
                                                                     1 << 20, 3);
  file->set_level(spdlog::level::info);
  auto& sinks = s.logger->sinks();
  // Drops whatever is not the console, so a change of folder leaves one file sink rather than two.
  sinks.erase(std::remove_if(sinks.begin(), sinks.end(),
                             [&](auto& k) { return k != s.console; }),
              sinks.end());
  sinks.push_back(file);
}

void UncaughtError(std::string_view where, std::string_view what) {
  S().uncaught.fetch_add(1);
  Error("{}: uncaught error: {}", where, what);
}

std::uint64_t UncaughtErrorCount() { return S().uncaught.load(); }

struct Capture::Lines {
  std::vector<std::string> lines;
};

Capture::Capture() : lines_(new Lines) {
  std::lock_guard lock(S().mutex);
  S().captures.push_back(&lines_->lines);
}

Capture::~Capture() {
  {
    // Taking the lock waits out a Write that is still appending; once the pointer is gone from the
    // list, the lines can be deleted.
    std::lock_guard lock(S().mutex);
    auto& c = S().captures;
    c.erase(std::remove(c.begin(), c.end(), &lines_->lines), c.end());
  }
  delete lines_;
}

// Takes no lock here, because Count does and std::mutex is not recursive.
bool Capture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not matches: the line "a a" adds one for "a". Empty text matches every
// line.
std::size_t Capture::Count(std::string_view text) const {
  std::lock_guard lock(S().mutex);
  return static_cast<std::size_t>(std::count_if(
      lines_->lines.begin(), lines_->lines.end(),
      [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::string Capture::All() const {
  std::lock_guard lock(S().mutex);
  std::string out;
  for (auto& l : lines_->lines) out += l + "\n";
  return out;
}

void Capture::Clear() {
  std::lock_guard lock(S().mutex);
  lines_->lines.clear();
}

}  // namespace engine::log
