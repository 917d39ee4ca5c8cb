#pragma once
// The catalogue: every asset entry of the content root, in file order, found by key or id.
//
// The file is `addresses.json` in the content root, an object {"entries": [entry, ...]} (see
// AssetEntry). No file is an empty catalogue. A damaged one (bad JSON, a member of the wrong type,
// a missing key or file, a key, id or file that is not a content path, a key or id used twice)
// throws json::Error naming the file, the entry's key path and the reason. Main thread only.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_entry.h"

namespace engine {

class AssetCatalogue {
 public:
  static constexpr std::string_view kFileName = "addresses.json";

  // Reads `root`/addresses.json; throws json::Error when it is damaged.
  static AssetCatalogue Read(const std::filesystem::path& root);

  // Adds an entry after the others; throws AssetError when it is refused (see the top).
  void Add(AssetEntry entry);

  // The entry whose key, or else whose id, is `keyOrId`; nullptr when none. Valid until Add.
  const AssetEntry* Find(std::string_view keyOrId) const;
  std::vector<AssetEntry> WithLabel(std::string_view label) const;
  std::size_t Size() const { return entries_.size(); }

 private:
  std::vector<AssetEntry> entries_;
  std::unordered_map<std::string, std::size_t> byKey_, byId_;
};

}  // namespace engine
