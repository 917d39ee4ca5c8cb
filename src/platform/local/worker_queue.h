#pragma once
// One worker thread that runs tasks in the order given. The thread starts with the first task;
// the destructor lets it run every task still queued, then joins it. An exception that leaves a
// task is logged as an uncaught error and the next task runs.
//
// Threads: Run from any thread, tasks included; WaitIdle from any thread but the worker's own
// (there it would wait for itself).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform::local {

class WorkerQueue {
 public:
  // `name` starts the log line of a task that threw.
  explicit WorkerQueue(std::string name) : name_(std::move(name)) {}
  ~WorkerQueue();
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  void Run(std::function<void()> task);
  // Blocks until no task runs or waits, including those that tasks queued meanwhile.
  void WaitIdle();

 private:
  void Loop();

  const std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> tasks_;  // guarded by mutex_
  bool busy_ = false, stopping_ = false;     // guarded by mutex_
  std::thread thread_;                       // started under mutex_ by the first Run
};

}  // namespace platform::local
