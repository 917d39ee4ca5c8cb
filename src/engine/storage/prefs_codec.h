#pragma once
// The preference store's values and their file format: one JSON object, keys sorted, each value a
// string, an integer (a 32-bit int) or a number with a fraction or exponent (a float).
// Pure functions; any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::storage {

using PrefsValue = std::variant<std::string, std::int32_t, float>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// Throws std::invalid_argument (naming `what`) unless `text` is valid UTF-8, which a JSON file
// needs; the store checks keys and strings with it so that every map it holds can be encoded.
void CheckEncodable(std::string_view text, std::string_view what);

// Ints are written as JSON integers and floats always with a fraction or an exponent, in the
// fewest digits that read back as the same float. Throws for text that fails CheckEncodable.
std::string EncodePrefs(const PrefsMap& values);

// The map, or nothing with `problem` set: not JSON, not an object, or a value that is no string,
// no integer that fits 32 bits and no number within float range.
std::optional<PrefsMap> DecodePrefs(std::string_view text, std::string* problem = nullptr);

}  // namespace engine::storage
