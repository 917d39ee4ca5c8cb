#pragma once
// The game's persistent data folder and the rule that keeps every file inside it.
//
// A DataFolder is a plain value (a path); copies name the same folder. The folder is created,
// with its parents, the first time a file path is asked of it; if that fails, the write that
// follows reports why. Thread-safe: every member is const.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/atomic_file.h"

namespace engine::storage {

// Thrown for a file name that could leave the folder or is not a plain name: empty, "." or "..",
// holding '/' or '\\' (so also any absolute path), NUL or another control character.
// what() quotes the name, with unprintable bytes escaped; Name() is the name as given.
class BadName : public std::invalid_argument {
 public:
  BadName(std::string_view name, std::string_view why);
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Throws BadName unless `fileName` is a plain file name.
void CheckFileName(std::string_view fileName);

class DataFolder {
 public:
  // $XDG_DATA_HOME/strut when that is set to an absolute path, else $HOME/.local/share/strut.
  // Throws std::runtime_error when neither variable gives an absolute path.
  static DataFolder Default();

  // An explicit folder (the playtest tool's --data DIR); a relative path is made absolute now, so
  // a later change of working directory does not move it.
  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // Root() / fileName after CheckFileName (throws BadName); makes sure the folder exists.
  std::filesystem::path PathOf(std::string_view fileName) const;

  // WriteFileAtomic / ReadFile on PathOf(fileName).
  WriteResult Write(std::string_view fileName, std::string_view bytes) const;
  std::optional<std::string> Read(std::string_view fileName) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine::storage
