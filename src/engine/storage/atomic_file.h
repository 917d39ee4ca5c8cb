#pragma once
// Whole-file writes that a crash cannot tear, and the matching read.
//
// WriteFileAtomic writes the bytes to a temporary file beside the target, fsyncs it, reads it back
// and compares, renames it over the target and fsyncs the folder. Failure is reported, never
// thrown: the result says why, the temporary file is removed and the old target is left as it was,
// so the caller can log and try again later. Killed at any moment, the process leaves the target
// holding the old or the new bytes, never a mix; at worst a stray temporary file remains (see
// RemoveStrayTemps). Any thread may write; two writes to the same target must not overlap.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

struct [[nodiscard]] WriteResult {
  bool ok = true;
  std::string reason;  // empty when ok; otherwise the failed step, the file and the system's error

  explicit operator bool() const { return ok; }
  static WriteResult Ok() { return {}; }
  static WriteResult Failed(std::string why) { return {false, std::move(why)}; }
};

struct WriteOptions {
  // When set and the target exists, the target is renamed to this name just before the new file
  // takes its place, so the previous contents survive as a backup. Between those two renames the
  // target is missing and only the backup holds the old contents: a reader must fall back to it.
  std::filesystem::path keepPreviousAs;
};

// Fails (and changes nothing) when the folder is missing or unwritable, the disk is full, a write
// comes up short or the bytes read back differ. One failure cannot be undone: if the final fsync of
// the folder fails, the new file is already in place, and the failure only says that it may not yet
// be durable; writing again is then harmless.
WriteResult WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                            const WriteOptions& options = {});

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Temporary files for `target` are named "<target>" + TempSuffix() + "<unique tail>".
constexpr std::string_view TempSuffix() { return ".tmp-"; }

}  // namespace engine::storage
