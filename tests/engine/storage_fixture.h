/*
 * Gives a storage test its own temporary directory with a DataFolder over it, and gathers storage
 * log lines in a vector behind a mutex. The constructor makes the directory, then swaps in a log
 * hook that points back at the fixture; the destructor takes the hooks out before it deletes the
 * files. The raw helpers go straight to the directory, so tests can plant contents and compare
 * bytes independently of the code they exercise.
 */
#pragma once
// A fresh data folder per test, with the storage log captured and no write fault installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/storage/storage_log.h"
#include "engine/storage/write_fault.h"

namespace engine::storage::testing {

class StorageTest : public ::testing::Test {
 protected:
  StorageTest() : dir_(MakeTempDir()), folder_(dir_) {
    previousLog_ = SetStorageLogHook([this](std::string_view line) {
      std::lock_guard lock(logMutex_);
      logs_.emplace_back(line);
    });
  }

  ~StorageTest() override {
    SetWriteFaultHook(nullptr);
    // The log hook captures this, so it has to be gone before logs_ and logMutex_ are destroyed.
    SetStorageLogHook(std::move(previousLog_));
    std::error_code ignored;
    // The error_code overload reports a failed cleanup instead of throwing out of a destructor.
    std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path Path(std::string_view name) const { return dir_ / name; }

  // Bypasses the storage layer, as a person editing the folder (or a crash) would.
  void WriteRaw(std::string_view name, std::string_view text) const {
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
  }

  std::optional<std::string> ReadRaw(std::string_view name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // An absent file gives nullopt, an empty one gives "".
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The folder's file names, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> Logs() {
    // Returns a copy made under the lock, so callers can loop over it while the writer goes on
    // logging.
    std::lock_guard lock(logMutex_);
    return logs_;
  }

  int LogsContaining(std::string_view text) {
    int count = 0;
    for (const auto& line : Logs()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  // Keep dir_ declared before folder_: members are built in declaration order and folder_ is built
  // from dir_.
  const std::filesystem::path dir_;
  const DataFolder folder_;

 private:
  static std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "strut-storage-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }

  StorageLogHook previousLog_;
  std::mutex logMutex_;
  std::vector<std::string> logs_;  // guarded by logMutex_: the writer thread logs too
};

}  // namespace engine::storage::testing
