/*
 * Keeps the preferences in a map in memory and passes whole copies of it to a background writer.
 * Setters and deleters change the map and raise dirty_; EndFrame turns that flag into one
 * submitted snapshot, however many changes the frame made. Getters read the map alone, so they see
 * a change before it reaches the disk.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/prefs_file.h"
#include "engine/storage/storage_log.h"

namespace engine::storage {

// Members are initialised in the order they are declared, so LoadPrefs reads folder_ after the
// move has filled it and finishes before writer_ exists.
Prefs::Prefs(DataFolder folder)
    : folder_(std::move(folder)), values_(LoadPrefs(folder_)), writer_(std::string(kPrefsFile)) {}

Prefs::~Prefs() {
  // An exception that left the destructor would end the process, so it is logged here.
  try {
    Flush();
  } catch (const std::exception& error) {
    StorageLog(fmt::format("{}: could not write on shutdown: {}", kPrefsFile, error.what()));
  }
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  CheckEncodable(value, fmt::format("the text for key \"{}\"", key));
  Put(key, std::string(value));
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("key \"{}\": {} cannot be stored", key, value));
  }
  Put(key, value);
}

void Prefs::Put(std::string_view key, PrefsValue value) {
  // Checked before the map is touched: a key that cannot be encoded would otherwise make every
  // later snapshot fail in EncodePrefs.
  CheckEncodable(key, "a preference key");
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    // Variants with different types held are unequal, so replacing int 1 with float 1 counts as a
    // change.
    found->second = std::move(value);
  } else {
    return;  // same type and value: nothing to write
  }
  dirty_ = true;
}

template <typename T>
const T* Prefs::Find(std::string_view key) const {
  auto found = values_.find(key);
  // get_if gives null for another type, so a missing key and a mismatched one look the same to the
  // getters.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

void Prefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

void Prefs::Save() { dirty_ = true; }

void Prefs::EndFrame() {
  if (!dirty_ && !writer_.NeedsRetry()) return;
  // The lambda owns its copies, so values_ may change while the writer encodes. Clearing dirty_
  // afterwards loses nothing: NeedsRetry() brings a failed write back here.
  writer_.Submit([folder = folder_, snapshot = values_] { return SavePrefs(folder, snapshot); });
  dirty_ = false;
}

bool Prefs::Flush() {
  EndFrame();
  return writer_.WaitIdle().ok;
}

}  // namespace engine::storage
