/*
 * Reads a configuration text as a boolean, an integer or a finite decimal, and gives nothing when
 * the text does not fit as a whole. The two number readers share one strict parser; the boolean
 * reader ignores case.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/remote_config.h"

namespace platform {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The number that is the whole text (a sign allowed, no blanks), or nothing.
template <class T>
std::optional<T> Whole(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') {  // from_chars takes a minus only
    ++begin;
    // Without this "+-5" would pass as -5, since the plus is already skipped.
    if (begin != end && *begin == '-') return std::nullopt;
  }
  T value{};
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Parsing stops at the first character that does not fit, so "12abc" leaves a rest and is
  // refused, as are an empty text, a lone "+" and an integer out of range.
  if (begin == end || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

const char* ValueSourceName(ValueSource source) {
  switch (source) {
    case ValueSource::Static: return "StaticValue";
    case ValueSource::Remote: return "RemoteValue";
    case ValueSource::Default: return "DefaultValue";
  }
  return "StaticValue";
}

std::optional<bool> ConfigValue::Bool() const {
  const std::string lower = Lower(text);
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  return std::nullopt;
}

std::optional<long long> ConfigValue::Long() const { return Whole<long long>(text); }

std::optional<double> ConfigValue::Double() const {
  const auto value = Whole<double>(text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace platform
