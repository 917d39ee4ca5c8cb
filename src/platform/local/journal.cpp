/*
 * Passes JSON lines from the caller to one background writer through a queue guarded by mutex_;
 * the first Append starts that thread. The writer takes one line at a time, does its disk work
 * with the lock released, and syncs once the queue is empty. Flush takes a numbered ticket and
 * waits until a sync that covers it has finished. Known sizes, pending syncs and the failure flag
 * are touched by the writer alone, so they need no lock.
 */
#include "platform/local/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/local/service_loop.h"

namespace platform::local {
namespace fs = std::filesystem;

Journal::~Journal() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the writer cannot check its condition, miss the change and then sleep
    // through the notification.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::string Journal::RotatedName(const std::string& fileName, int n) {
  if (n == 0) return fileName;
  const fs::path p(fileName);
  return fmt::format("{}.{}{}", p.stem().string(), n, p.extension().string());
}

// Dumping without indentation escapes newlines inside strings, so one record stays on one line.
// Invalid UTF-8 is replaced instead of throwing.
void Journal::Append(const std::string& event, nlohmann::ordered_json params) {
  EnsureServiceHost();
  nlohmann::ordered_json record;
  record["time"] = UtcNow();
  record["event"] = event;
  record["params"] = params.is_null() ? nlohmann::ordered_json::object() : std::move(params);
  // PathOf makes the folder, here on the main thread; the writer makes none, so that a folder
  // removed meanwhile (a test's) stays removed.
  Line line{engine::Engine::Get().Data().PathOf(fileName_).parent_path(),
            record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"};
  {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    // The new thread first waits for mutex_, which is held here, so it finds the line already
    // queued.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void Journal::Flush() {
  std::unique_lock lock(mutex_);
  // No thread means that nothing was ever appended.
  if (!thread_.joinable()) return;
  const std::uint64_t ticket = ++syncAsked_;
  wake_.notify_one();
  idle_.wait(lock, [&] { return syncDone_ >= ticket; });
}

void Journal::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || syncAsked_ > syncDone_ || !lines_.empty(); });
    if (!lines_.empty()) {
      Line line = std::move(lines_.front());
      lines_.pop_front();
      // Released during the write so that Append does not wait for the disk.
      lock.unlock();
      Write(line);
      lock.lock();
      continue;
    }
    // Every line handed over so far is written: sync them, as asked or on the way out.
    const std::uint64_t ticket = syncAsked_;
    lock.unlock();
    Sync();
    lock.lock();
    // The ticket was read before the sync. A Flush that arrives during it holds a higher number
    // and waits for another pass; storing the current syncAsked_ here would release it too early.
    syncDone_ = ticket;
    idle_.notify_all();
    // Lines queued during the sync are still written before the thread ends.
    if (stopping_ && lines_.empty()) return;
  }
}

void Journal::Write(const Line& line) {
  std::error_code ec;
  const fs::path path = line.folder / fileName_;
  auto known = sizes_.find(line.folder);
  if (known == sizes_.end()) {
    const auto size = fs::file_size(path, ec);
    // The size is asked of the disk once per folder and then tracked here; a missing file counts
    // as 0.
    known = sizes_.emplace(line.folder, ec ? 0 : size).first;
  }
  // An empty file is not rotated, so a line longer than the limit is still written whole. At
  // 1048000 bytes a line of 600 would reach 1048600, over 1048576, and rotates first.
  if (known->second > 0 && known->second + line.text.size() > kRotateBytes) {
    fs::remove(line.folder / RotatedName(fileName_, kFilesKept - 1), ec);
    // Goes from the oldest down, so no rename lands on a file that has yet to move: 1 becomes 2,
    // then the live file becomes 1.
    for (int n = kFilesKept - 2; n >= 0; --n)
      fs::rename(line.folder / RotatedName(fileName_, n), line.folder / RotatedName(fileName_, n + 1), ec);
    known->second = 0;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  std::size_t done = 0;
  while (fd >= 0 && done < line.text.size()) {
    const ssize_t n = ::write(fd, line.text.data() + done, line.text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Saved before close, which may change errno.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  known->second += done;
  if (done == line.text.size()) {
    failing_ = false;
    unsynced_[line.folder] = true;
  } else if (!failing_) {
    failing_ = true;
    engine::log::Warn("{}: cannot write: {}", path.string(), std::strerror(error));
  }
}

void Journal::Sync() {
  for (auto& [folder, pending] : unsynced_) {
    if (!pending) continue;
    // Opened without O_CREAT, so a file removed in the meantime is not made again.
    const int fd = ::open((folder / fileName_).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    pending = false;
  }
}

Journal& AnalyticsJournal() {
  static Journal journal("analytics.jsonl");
  return journal;
}

Journal& AttributionJournal() {
  static Journal journal("attribution.jsonl");
  return journal;
}

void FlushJournals() {
  AnalyticsJournal().Flush();
  AttributionJournal().Flush();
}

std::string UtcNow() {
  std::time_t t;
  // The engine's calendar is read on its main thread only; other threads, or a run without an
  // engine, use the system clock.
  if (const engine::Engine* e = engine::Engine::TryGet(); e && e->IsMainThread())
    t = static_cast<std::time_t>(e->Now().unixSeconds);
  else
    t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace platform::local
