#include "engine/storage/prefs_codec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::storage {
namespace {

using Json = nlohmann::json;

// The float nearest `value`, or nothing for NaN and for values that round to infinity. Values just
// above FLT_MAX that round down to it are kept: FLT_MAX's own shortest form, 3.4028235e+38, is one.
std::optional<float> NearestFloat(double value) {
  constexpr double kRoundsToInfinity = 0x1.ffffffp+127;  // halfway between FLT_MAX and 2^128
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  double magnitude = std::fabs(value);
  if (!(magnitude < kRoundsToInfinity)) return std::nullopt;
  if (magnitude > kFloatMax) return static_cast<float>(std::copysign(kFloatMax, value));
  return static_cast<float>(value);
}

// The double closest to the float's shortest decimal form, so the file reads "0.1" and not
// "0.10000000149011612"; the float's own value when that double would not read back exactly.
double ShortestDouble(float value) {
  std::string digits = fmt::format("{}", value);
  double shortest = 0.0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
  if (error != std::errc() || NearestFloat(shortest) != value) return value;
  return shortest;
}

std::optional<PrefsValue> ValueFrom(const Json& json) {
  constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();
  switch (json.type()) {
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::number_integer: {
      auto value = json.get<std::int64_t>();
      if (value < kIntMin || value > kIntMax) return std::nullopt;
      return static_cast<std::int32_t>(value);
    }
    case Json::value_t::number_unsigned: {
      auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(kIntMax)) return std::nullopt;
      return static_cast<std::int32_t>(value);
    }
    case Json::value_t::number_float: {
      auto value = NearestFloat(json.get<double>());
      if (!value) return std::nullopt;
      return *value;
    }
    default: return std::nullopt;
  }
}

std::string Excerpt(std::string text) {
  constexpr std::size_t kMaxExcerpt = 40;
  if (text.size() > kMaxExcerpt) text = text.substr(0, kMaxExcerpt) + "...";
  return text;
}

}  // namespace

void CheckEncodable(std::string_view text, std::string_view what) {
  try {
    (void)Json(text).dump();  // the encoder's own check, so the two can never disagree
  } catch (const Json::type_error&) {
    throw std::invalid_argument(fmt::format("{} is not valid UTF-8", what));
  }
}

std::string EncodePrefs(const PrefsMap& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      object[key] = *text;
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
      object[key] = *number;
    } else {
      object[key] = ShortestDouble(std::get<float>(value));
    }
  }
  return object.dump(2) + "\n";
}

std::optional<PrefsMap> DecodePrefs(std::string_view text, std::string* problem) {
  auto fail = [problem](std::string why) -> std::optional<PrefsMap> {
    if (problem != nullptr) *problem = std::move(why);
    return std::nullopt;
  };
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return fail("not JSON");
  if (!json.is_object()) return fail(fmt::format("a JSON {}, not an object", json.type_name()));
  PrefsMap values;
  for (const auto& [key, item] : json.items()) {
    auto value = ValueFrom(item);
    if (!value) return fail(fmt::format("key \"{}\" holds {}", key, Excerpt(item.dump())));
    values.emplace(key, std::move(*value));
  }
  return values;
}

}  // namespace engine::storage
