#pragma once
// A throw-away content root for asset tests: files and a catalogue written as the bake would.
// The root is `<temp>/content`; `<temp>` also holds room for files outside it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_entry.h"
#include "engine/core/json_record.h"

class ContentRoot {
 public:
  ContentRoot() : base_(MakeTempDir()), root_(base_ / "content") {
    std::filesystem::create_directories(root_);
  }
  ~ContentRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }
  ContentRoot(const ContentRoot&) = delete;
  ContentRoot& operator=(const ContentRoot&) = delete;

  const std::filesystem::path& Path() const { return root_; }
  // The folder that holds the root, for files that must lie outside it.
  const std::filesystem::path& Base() const { return base_; }

  // Writes `relative` (under the root) with its folders.
  void Write(std::string_view relative, std::string_view bytes) const {
    WriteAt(root_ / relative, bytes);
  }
  static void WriteAt(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  void WriteCatalogue(const std::vector<engine::AssetEntry>& entries) const {
    engine::json::Json file = engine::json::Json::object();
    file["entries"] = engine::json::ToJson(entries);
    Write("addresses.json", file.dump(2));
  }

 private:
  static std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "strut-assets-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }

  std::filesystem::path base_;
  std::filesystem::path root_;
};
