#pragma once
// Clearing up after a killed write, and keeping a damaged file for a person to look at.
// Both are for a file that no write is in flight for; neither throws.

#include <filesystem>
#include <optional>

namespace engine::storage {

// Removes the temporary files that killed writes left beside `target`. Returns how many it removed.
int RemoveStrayTemps(const std::filesystem::path& target);

// Renames `file` to "<file>.damaged-<n>" with the smallest n from 1 that names no file yet, so an
// earlier damaged copy is never replaced. Returns the new path, or nothing when the rename failed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

}  // namespace engine::storage
