#pragma once
// Runs write jobs on one background thread, newest last. A job submitted while another runs waits;
// a job submitted while one already waits replaces it, so at most one waits and the last state
// handed over is always the last one written. Each job must therefore write a whole snapshot.
//
// Threads: Submit, WaitIdle and NeedsRetry are called from one owning thread (the main thread);
// jobs run on the writer thread, which starts at the first Submit. A failed job is logged through
// StorageLog (the first failure of a run of failures, and any whose reason changes) and is not
// retried here: NeedsRetry tells the owner to submit its current state again.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/atomic_file.h"

namespace engine::storage {

class CoalescingWriter {
 public:
  // A job reports failure through its result; an exception from it counts as a failure too.
  using Job = std::function<WriteResult()>;

  // `name` starts each log line (the file written).
  explicit CoalescingWriter(std::string name);
  // Finishes the running and the waiting job, then stops the thread.
  ~CoalescingWriter();
  CoalescingWriter(const CoalescingWriter&) = delete;
  CoalescingWriter& operator=(const CoalescingWriter&) = delete;

  void Submit(Job job);

  // Blocks until no job runs or waits. Returns the result of the last job that finished (Ok when
  // none has run).
  WriteResult WaitIdle();

  // True when the last job that finished failed and no newer one waits or runs. Cheap: no lock.
  bool NeedsRetry() const { return needsRetry_.load(std::memory_order_acquire); }

 private:
  void Run();
  WriteResult RunJob(const Job& job);
  void Report(const WriteResult& result);

  const std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the writer thread waits here for a job or for the stop
  std::condition_variable idle_;  // WaitIdle waits here
  std::optional<Job> waiting_;    // guarded by mutex_
  bool running_ = false;          // guarded by mutex_
  bool stopping_ = false;         // guarded by mutex_
  WriteResult last_;              // guarded by mutex_
  std::atomic<bool> needsRetry_{false};
  int failedInARow_ = 0;          // writer thread only
  std::string lastFailure_;       // writer thread only
  std::thread thread_;            // started and joined by the owner
};

}  // namespace engine::storage
