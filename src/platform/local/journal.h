#pragma once
// An append-only file of JSON lines in the data folder, written off the main thread and rotated:
// once a line would take the file past kRotateBytes, "name.jsonl" becomes "name.1.jsonl" (the
// older "name.1.jsonl" becomes "name.2.jsonl", and the one before that is deleted), so three
// files are kept at most. A line never spans two files.
//
// Threads: Append and Flush on the main thread; the writing happens on the journal's own thread.
// A write that fails is logged once per run of failures; its lines are lost (the game goes on).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace platform::local {

class Journal {
 public:
  static constexpr std::uintmax_t kRotateBytes = 1 << 20;
  static constexpr int kFilesKept = 3;

  explicit Journal(std::string fileName) : fileName_(std::move(fileName)) {}
  // Writes what waits, then stops the thread.
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // One line {"time": now in ISO 8601 UTC, "event": event, "params": params} for the current
  // engine's data folder.
  void Append(const std::string& event, nlohmann::ordered_json params);
  // Blocks until every line handed over is written and synced to the disk.
  void Flush();

  // "name.jsonl" -> "name.<n>.jsonl" (n = 0 gives the name itself).
  static std::string RotatedName(const std::string& fileName, int n);

 private:
  struct Line {
    std::filesystem::path folder;
    std::string text;
  };
  void Run();
  void Write(const Line& line);
  void Sync();

  const std::string fileName_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Line> lines_;             // guarded by mutex_
  bool stopping_ = false;              // guarded by mutex_
  std::uint64_t syncAsked_ = 0, syncDone_ = 0;  // guarded by mutex_: Flush tickets
  std::map<std::filesystem::path, std::uintmax_t> sizes_;  // writer thread only: by folder
  std::map<std::filesystem::path, bool> unsynced_;         // writer thread only
  bool failing_ = false;                                   // writer thread only
  std::thread thread_;
};

// The services' journals: analytics.jsonl and attribution.jsonl.
Journal& AnalyticsJournal();
Journal& AttributionJournal();
void FlushJournals();

// Now as ISO 8601 UTC ("2026-03-01T09:30:00Z"), from the engine's calendar when one runs.
std::string UtcNow();

}  // namespace platform::local
