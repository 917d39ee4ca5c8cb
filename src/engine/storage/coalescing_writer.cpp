/*
 * Passes the newest write job from the owner to a background thread through the single slot
 * waiting_. Submit fills the slot and wakes Run, which takes the job out, runs it with the mutex
 * released, and then publishes the outcome in last_ and needsRetry_ under the lock before it wakes
 * WaitIdle.
 */
#include "engine/storage/coalescing_writer.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/storage_log.h"

namespace engine::storage {

CoalescingWriter::CoalescingWriter(std::string name) : name_(std::move(name)) {}

CoalescingWriter::~CoalescingWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void CoalescingWriter::Submit(Job job) {
  std::optional<Job> replaced;  // dropped outside the lock: it may own a large snapshot
  {
    std::lock_guard lock(mutex_);
    replaced = std::exchange(waiting_, std::move(job));
    needsRetry_.store(false, std::memory_order_release);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

WriteResult CoalescingWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !running_; });
  return last_;
}

void CoalescingWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping, and everything handed over is written
    std::optional<Job> job = std::exchange(waiting_, std::nullopt);
    running_ = true;
    lock.unlock();

    WriteResult result = RunJob(*job);
    Report(result);
    // The job goes before the lock is taken again: its snapshot may be large, and WaitIdle then
    // returns only after it is freed.
    job.reset();

    lock.lock();
    running_ = false;
    // A failure asks for a retry only when no newer job waits, since that job will write a later
    // state anyway.
    needsRetry_.store(!result.ok && !waiting_, std::memory_order_release);
    last_ = std::move(result);
    idle_.notify_all();
  }
}

WriteResult CoalescingWriter::RunJob(const Job& job) {
  try {
    return job();
  } catch (const std::exception& error) {
    return WriteResult::Failed(error.what());
  } catch (...) {
    return WriteResult::Failed("unknown exception");
  }
}

void CoalescingWriter::Report(const WriteResult& result) {
  if (result.ok) {
    if (failedInARow_ > 0) {
      StorageLog(fmt::format("{}: written after {} failed attempts", name_, failedInARow_));
    }
    failedInARow_ = 0;
    lastFailure_.clear();
    return;
  }
  // Three failures for one reason give one line here, then "written after 3 failed attempts" once
  // a write succeeds.
  if (failedInARow_ == 0 || result.reason != lastFailure_) {
    StorageLog(fmt::format("{}: write failed, old file kept, will retry: {}", name_, result.reason));
  }
  ++failedInARow_;
  lastFailure_ = result.reason;
}

}  // namespace engine::storage
