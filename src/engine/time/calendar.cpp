/*
 * Converts between Unix seconds and local calendar fields, and tells the time from the system
 * clock or a simulated start. ParseLocal and Now both end in FromUnix, so the fields and
 * unixSeconds they return describe one moment in the device's time zone.
 */
#include "engine/time/calendar.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace engine {

std::int64_t DateTime::LocalDayNumber() const {
  // Days from civil date (proleptic Gregorian), after H. Hinnant.
  const int y = year - (month <= 2);
  // Integer division truncates towards zero, hence the shift for negative years: y = -1 gives era
  // -1 and yoe 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned m = static_cast<unsigned>(month);
  // Years start in March, which puts the leap day last: 1 March gives 0, 1 January 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(day) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
  return static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime Calendar::FromUnix(std::int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  d.second = local.tm_sec;
  d.unixSeconds = unixSeconds;
  return d;
}

std::optional<DateTime> Calendar::ParseLocal(std::string_view text) {
  std::tm local{};
  int second = 0;
  const std::string s(text);
  int n = std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &local.tm_year, &local.tm_mon,
                      &local.tm_mday, &local.tm_hour, &local.tm_min, &second);
  // Five fields are enough; without seconds, second stays 0.
  if (n < 5) return std::nullopt;
  if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
      local.tm_hour > 23 || local.tm_min > 59 || second > 59)
    return std::nullopt;
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_sec = second;
  // Negative makes mktime work out whether daylight saving applies.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == -1) return std::nullopt;
  return FromUnix(static_cast<std::int64_t>(t));
}

void Calendar::Simulate(const DateTime& start, double realTimeNow) {
  simulatedStart_ = start;
  simulatedFrom_ = realTimeNow;
}

DateTime Calendar::Now(double realTimeNow) const {
  if (!simulatedStart_) return FromUnix(static_cast<std::int64_t>(std::time(nullptr)));
  // Whole seconds only: 2.9 seconds in adds 2.
  const double elapsed = std::floor(realTimeNow - simulatedFrom_);
  return FromUnix(simulatedStart_->unixSeconds + static_cast<std::int64_t>(elapsed));
}

}  // namespace engine
