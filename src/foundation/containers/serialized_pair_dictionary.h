// SerializedPairDictionary: a hash map (it is a std::unordered_map, with all its operations) that
// is stored as two parallel lists, pair i being (keys[i], values[i]).
//
// OnBeforeSerialize copies the map into the lists; OnAfterDeserialize rebuilds the map from them.
// Through engine::json it stores as {"keys":[..],"values":[..]}, written straight from the map in
// its enumeration order (what OnBeforeSerialize would produce; writing never touches the lists),
// and loading reads both lists, then runs OnAfterDeserialize. A missing or null list counts as
// absent: the map then ends up empty.
//
// Failure: lists of different lengths log an error through the container error log and only the
// pairs with both a key and a value are formed; a key stored twice throws std::invalid_argument,
// leaving the map holding the pairs before it. Not thread-safe; the log hook is main-thread only.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "foundation/containers/container_detail.h"

namespace Kestal::Utilities {

// Where container load errors go: the engine's log, unless a test installs another; an empty
// function drops the messages.
using ContainerErrorLog = std::function<void(const std::string& message)>;

inline ContainerErrorLog& ContainerErrorLogSink() {
  static ContainerErrorLog sink = [](const std::string& message) {
    engine::log::Error("{}", message);
  };
  return sink;
}

// Installs `log` and returns the one it replaces (so a test can put it back).
inline ContainerErrorLog SetContainerErrorLog(ContainerErrorLog log) {
  return std::exchange(ContainerErrorLogSink(), std::move(log));
}

inline void LogContainerError(const std::string& message) {
  if (const auto& sink = ContainerErrorLogSink()) sink(message);
}

template <class TKey, class TValue>
class SerializedPairDictionary : public std::unordered_map<TKey, TValue> {
 public:
  using Map = std::unordered_map<TKey, TValue>;

  SerializedPairDictionary() = default;
  // Copies every pair of `dictionary` into the lists and into this map.
  explicit SerializedPairDictionary(const Map& dictionary) {
    for (const auto& [key, value] : dictionary) {
      keys.push_back(key);
      values.push_back(value);
      this->emplace(key, value);
    }
  }

  // Refills both lists with every pair, in the map's enumeration order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Empties the map and adds the pairs (keys[i], values[i]) in order; see the failure notes above.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size()) {
      LogContainerError(
          fmt::format("Tried to deserialize a SerializableDictionary, but the amount of keys ({}) "
                      "does not match "
                      "the number of values ({}) which indicates that something went wrong",
                      keys.size(), values.size()));
    }
    const std::size_t pairs = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < pairs; ++i) {
      if (!this->emplace(keys[i], values[i]).second) {
        throw std::invalid_argument(fmt::format("stored key {} repeats an earlier key", i));
      }
    }
  }

  friend void StrutToJson(engine::json::Json& j, const SerializedPairDictionary& d) {
    engine::json::Json keyList = engine::json::Json::array();
    engine::json::Json valueList = engine::json::Json::array();
    for (const auto& [key, value] : d) {
      keyList.push_back(engine::json::ToJson(key));
      valueList.push_back(engine::json::ToJson(value));
    }
    j = {{"keys", std::move(keyList)}, {"values", std::move(valueList)}};
  }
  friend void StrutFromJson(const engine::json::Json& j, SerializedPairDictionary& d,
                            const engine::json::Context& ctx) {
    if (!j.is_object()) ctx.Expected("an object", j);
    std::vector<TKey> keyList;
    std::vector<TValue> valueList;
    const bool hasKeys = container_detail::ReadStoredList(j, "keys", keyList, ctx);
    const bool hasValues = container_detail::ReadStoredList(j, "values", valueList, ctx);
    if (!hasKeys || !hasValues) {
      keyList.clear();  // with a list missing no pair can be formed
      valueList.clear();
    }
    d.keys = std::move(keyList);
    d.values = std::move(valueList);
    d.OnAfterDeserialize();
  }

 private:
  std::vector<TKey> keys;
  std::vector<TValue> values;
};

}  // namespace Kestal::Utilities
