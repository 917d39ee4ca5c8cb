/*
 * Loads the preference map from prefs.json or its backup, and saves it by an atomic replace that
 * keeps the previous file. Both directions judge a file by whether DecodePrefs accepts it and move
 * a rejected one away through SetAsideDamaged. Loading also deletes stray temporary files, which
 * is why it must not overlap a save.
 */
#include "engine/storage/prefs_file.h"

#include <fmt/format.h>

#include "engine/storage/file_recovery.h"
#include "engine/storage/storage_log.h"

namespace engine::storage {
namespace {

enum class Found { kGood, kMissing, kDamaged };

// Sets a damaged file aside; false when it could not be moved.
bool SetAsideDamaged(const std::filesystem::path& file, const std::string& problem) {
  auto aside = SetAside(file);
  if (aside) {
    StorageLog(fmt::format("{} is damaged ({}); set aside as {}", file.filename().string(), problem,
                           aside->filename().string()));
  } else {
    StorageLog(fmt::format("{} is damaged ({}) and could not be set aside",
                           file.filename().string(), problem));
  }
  return aside.has_value();
}

Found TryLoad(const std::filesystem::path& file, PrefsMap& values) {
  auto text = ReadFile(file);
  if (!text) return Found::kMissing;
  std::string problem;
  auto decoded = DecodePrefs(*text, &problem);
  if (!decoded) {
    SetAsideDamaged(file, problem);
    return Found::kDamaged;
  }
  // Written only on success; after any other result the caller's map is as it was, which LoadPrefs
  // relies on.
  values = std::move(*decoded);
  return Found::kGood;
}

}  // namespace

PrefsMap LoadPrefs(const DataFolder& folder) {
  const auto currentPath = folder.PathOf(kPrefsFile);
  RemoveStrayTemps(currentPath);
  PrefsMap current;
  PrefsMap backup;
  Found found = TryLoad(currentPath, current);
  // The backup is checked even when prefs.json is good: a damaged one is set aside now, before a
  // save could rename prefs.json over it.
  Found foundBackup = TryLoad(folder.PathOf(kPrefsBackup), backup);
  if (found == Found::kGood) return current;
  if (foundBackup == Found::kGood) {
    StorageLog(fmt::format("{} {}; resumed from {}", kPrefsFile,
                           found == Found::kMissing ? "is missing" : "was damaged", kPrefsBackup));
  }
  // Still empty unless the backup loaded, so a first run with neither file starts with an empty
  // store and logs nothing.
  return backup;
}

WriteResult SavePrefs(const DataFolder& folder, const PrefsMap& values) {
  // Encoded before any file is moved, so an exception here leaves the folder's files as they were.
  const std::string text = EncodePrefs(values);
  const auto current = folder.PathOf(kPrefsFile);
  // A good file stays put and becomes the backup. A damaged one has to go first, or the write
  // below would rename it over the last good backup.
  if (auto existing = ReadFile(current)) {
    std::string problem;
    if (!DecodePrefs(*existing, &problem) && !SetAsideDamaged(current, problem)) {
      return WriteResult::Failed(
          fmt::format("{} is damaged and could not be set aside", current.string()));
    }
  }
  return WriteFileAtomic(current, text, {.keepPreviousAs = folder.PathOf(kPrefsBackup)});
}

}  // namespace engine::storage
