#pragma once
// The engine's log: one named logger for the whole run, written to standard error and, once a
// data folder is known, to a rotated file. Any thread may log.
//
// Uncaught errors (an exception that escaped a hook, callback or routine) are counted apart, so
// that a test can fail on one it did not expect.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view text);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

// Sets the lowest level written to standard error (the file always gets Info and up).
void SetConsoleLevel(Level level);
// Adds `strut.log` in `folder` (rotated at 1 MiB, three files kept). Safe to call again.
void OpenFile(const std::string& folder);

// Logs an exception that escaped `what` (for example "Player/Body OnFrame") and counts it.
void UncaughtError(std::string_view where, std::string_view what);
std::uint64_t UncaughtErrorCount();

// Sees every line written while it lives; for tests. Not thread-safe against its own lifetime.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  bool Contains(std::string_view text) const;
  std::size_t Count(std::string_view text) const;
  std::string All() const;
  void Clear();

 private:
  struct Lines;
  Lines* lines_;
};

}  // namespace engine::log
