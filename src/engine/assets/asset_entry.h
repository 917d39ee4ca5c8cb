#pragma once
// The shared words of asset loading: a catalogue entry, a load's status and the error type.

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json_record.h"

namespace engine {

// Where one asset lives under the content root and how code names it. In the catalogue file an
// entry reads {"key": .., "id": .., "file": .., "type": .., "labels": [..]}.
struct AssetEntry {
  std::string key;   // the address key ("Female/Shirt/Shirt01"); required, unique
  std::string id;    // the stable asset id; optional, unique when given
  std::string file;  // relative to the content root; required
  std::string type;  // what the file holds ("model", "text"); for people and tools, not checked
  std::vector<std::string> labels;

  static auto Fields() {
    return std::tuple{JSON_FIELD(AssetEntry, key), JSON_FIELD(AssetEntry, id),
                      JSON_FIELD(AssetEntry, file), JSON_FIELD(AssetEntry, type),
                      JSON_FIELD(AssetEntry, labels)};
  }
};

enum class AssetStatus { None, Loading, Succeeded, Failed };

// A refused entry, key or path, or a load that could not be done. what() names its subject.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
