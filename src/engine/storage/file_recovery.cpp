/*
 * Tidies the folder around a data file by name alone: one function deletes entries that start with
 * the temporary-file prefix, the other renames the file to a free numbered name.
 */
#include "engine/storage/file_recovery.h"

#include <cstdio>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/storage/atomic_file.h"

namespace engine::storage {

int RemoveStrayTemps(const std::filesystem::path& target) {
  // Only the start of a name is compared, so whatever follows the suffix still matches.
  const std::string prefix = target.filename().string() + std::string(TempSuffix());
  std::error_code error;
  std::filesystem::directory_iterator entries(target.parent_path(), error);
  if (error) return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    if (entry.path().filename().string().starts_with(prefix) &&
        std::filesystem::remove(entry.path(), error)) {
      ++removed;
    }
  }
  return removed;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file.string() + fmt::format(".damaged-{}", n);
    std::error_code error;
    // exists() also returns false when it fails, so error must be tested before the name counts as
    // free. With .damaged-1 and .damaged-2 present, n ends at 3.
    if (std::filesystem::exists(aside, error)) continue;
    if (error) return std::nullopt;
    // Single process: nothing else names a file here between the check and the rename.
    if (std::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
  }
}

}  // namespace engine::storage
