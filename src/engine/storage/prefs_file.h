#pragma once
// Reading and writing prefs.json so that no kill point loses the store and no damaged file is lost.
//
// Files in the data folder: prefs.json (the current store) and prefs.json.bak (the good file it
// replaced). A save writes a checked temporary file, renames prefs.json to prefs.json.bak, then the
// temporary file to prefs.json. Killed between any two steps, the folder holds either the old
// contents (in prefs.json, or only in prefs.json.bak after the first rename) or the new ones in
// prefs.json, plus perhaps a stray temporary file. Loading therefore takes prefs.json, else
// prefs.json.bak, and removes stray temporary files. A damaged file is renamed aside
// ("<name>.damaged-<n>") and reported through StorageLog; it is never replaced or deleted.

#include <string_view>

#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs_codec.h"

namespace engine::storage {

inline constexpr std::string_view kPrefsFile = "prefs.json";
inline constexpr std::string_view kPrefsBackup = "prefs.json.bak";

// The newest good store in `folder`, or an empty one. Call while no save is in flight.
PrefsMap LoadPrefs(const DataFolder& folder);

// Writes `values` as described above. Fails without replacing anything when prefs.json is damaged
// (changed by hand since it was loaded, say) and cannot be set aside first. Saves must not overlap.
WriteResult SavePrefs(const DataFolder& folder, const PrefsMap& values);

}  // namespace engine::storage
