#pragma once
// The preference store: key to text, 32-bit integer or float, kept in prefs.json in the data
// folder (see prefs_file.h for how it survives kills and damage).
//
// Types are strict, as on a phone: a key holds one type at a time, setting it with another type
// replaces it, and getting it as another type returns the fallback. Ints stay ints in the file and
// floats stay floats.
//
// Threads: every member is called from the main thread. Writes happen on a background writer
// that only ever sees copies: after a frame that changed the store the engine calls EndFrame,
// which hands a snapshot over; a snapshot handed over while a write runs replaces any still
// waiting (see CoalescingWriter). A failed write is logged through StorageLog, keeps the old file
// and is tried again at the next EndFrame or Flush.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/coalescing_writer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs_codec.h"

namespace engine::storage {

class Prefs {
 public:
  // Loads the newest good copy in `folder` now, setting damaged files aside.
  explicit Prefs(DataFolder folder);
  // Flushes (as on quit), then stops the writer.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Throw std::invalid_argument, changing nothing, for a key or text that is not valid UTF-8 and
  // for a float that is infinite or NaN (JSON has no way to write them).
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Asks for a write at the next EndFrame even when nothing changed.
  void Save();

  // Hands a snapshot to the writer when the store changed, a save was asked for, or the last
  // write failed. Never blocks on the disk.
  void EndFrame();

  // EndFrame, then blocks until everything handed over is written (on pause and quit). Returns
  // whether the file now holds the store; a failure has been logged and is retried later.
  bool Flush();

 private:
  void Put(std::string_view key, PrefsValue value);
  template <typename T>
  const T* Find(std::string_view key) const;

  const DataFolder folder_;
  PrefsMap values_;
  bool dirty_ = false;  // changed, or a save asked for, since the last snapshot
  CoalescingWriter writer_;
};

}  // namespace engine::storage
