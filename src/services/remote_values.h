#pragma once
// Writing remote-configuration values into a settings record, field by field, by the field's
// type: text as it is; whole numbers and reals read from the value's text and checked against
// the field's range; flags as "true"/"false" (or "1"/"0"); byte lists as the text's bytes; any
// other type as JSON text read into it. A value that does not read as the field's type, or does
// not fit it (5000000000 for a 32-bit field), is logged as a warning and leaves the field alone.
// Only values whose source is remote are written. Main thread (the record is the game's).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "platform/remote_config.h"

namespace Kestal::RemoteValues {

// A short account of a field's type, for the log.
template <class F>
constexpr const char* TypeLabel() {
  if constexpr (std::is_same_v<F, std::string>) return "text";
  else if constexpr (std::is_same_v<F, bool>) return "bool";
  else if constexpr (std::is_same_v<F, std::int32_t>) return "32-bit integer";
  else if constexpr (std::is_same_v<F, std::int64_t>) return "64-bit integer";
  else if constexpr (std::is_same_v<F, float>) return "32-bit real";
  else if constexpr (std::is_same_v<F, double>) return "64-bit real";
  else if constexpr (std::is_same_v<F, std::vector<std::uint8_t>>) return "bytes";
  else return "JSON";
}

// The value read as F, or nothing when it does not read as F or does not fit it.
template <class F>
std::optional<F> Read(const platform::ConfigValue& value) {
  if constexpr (std::is_same_v<F, std::string>) {
    return value.text;
  } else if constexpr (std::is_same_v<F, bool>) {
    return value.Bool();
  } else if constexpr (std::is_integral_v<F>) {
    const std::optional<long long> whole = value.Long();
    if (!whole || !std::in_range<F>(*whole)) return {};
    return static_cast<F>(*whole);
  } else if constexpr (std::is_floating_point_v<F>) {
    const std::optional<double> real = value.Double();
    if (!real || std::abs(*real) > std::numeric_limits<F>::max()) return {};
    return static_cast<F>(*real);
  } else if constexpr (std::is_same_v<F, std::vector<std::uint8_t>>) {
    return F(value.text.begin(), value.text.end());
  } else {
    try {
      F parsed{};
      const engine::json::Context context("remote value");
      engine::json::Populate(engine::json::ParseText(value.text, context), parsed, context, engine::json::Mode::Replace);
      return parsed;
    } catch (const engine::json::Error&) {
      return {};
    }
  }
}

// Visits the record's fields in declaration order and writes each remote value found under
// prefix + field name; `lookup(key)` gives the value. Returns how many fields were written.
template <class T, class Lookup>
int Apply(T& record, const std::string& prefix, const Lookup& lookup) {
  int written = 0;
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              using F = std::remove_cvref_t<decltype(record.*field.member)>;
              const std::string key = prefix + std::string(field.key);
              const platform::ConfigValue value = lookup(key);
              engine::log::Info("RemoteConfigManager:UpdateFieldValue: {} \n {} ({}) - {}", key, field.key,
                                TypeLabel<F>(), platform::ValueSourceName(value.source));
              if (value.source != platform::ValueSource::Remote) return;
              if (std::optional<F> read = Read<F>(value)) {
                record.*field.member = std::move(*read);
                ++written;
              } else {
                engine::log::Warn("RemoteConfigManager:UpdateFieldValue: {} = \"{}\" does not read as a {}, kept as it was",
                                  key, value.text, TypeLabel<F>());
              }
            }(),
            ...);
      },
      T::Fields());
  return written;
}

}  // namespace Kestal::RemoteValues
