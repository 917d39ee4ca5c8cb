#pragma once
// The device's local calendar. Real runs read the system clock; a simulated run starts at a
// given local time and moves with the engine's real time, so a replay sees the same dates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::int64_t unixSeconds = 0;  // the same moment as seconds since 1970 (UTC)
  // Days since 1970-01-01 of the local date; two moments on one local day share it.
  std::int64_t LocalDayNumber() const;
  std::string ToIso() const;  // "2026-03-01T09:30:00"
};

class Calendar {
 public:
  // Parses "2026-03-01T09:30" or "2026-03-01T09:30:00" as local time.
  static std::optional<DateTime> ParseLocal(std::string_view text);
  static DateTime FromUnix(std::int64_t unixSeconds);

  // Follows the system clock.
  void UseSystemClock() { simulatedStart_.reset(); }
  // Starts at `start` and advances with the engine's real time from `realTimeNow` on.
  void Simulate(const DateTime& start, double realTimeNow);
  DateTime Now(double realTimeNow) const;

 private:
  std::optional<DateTime> simulatedStart_;
  double simulatedFrom_ = 0;
};

}  // namespace engine
