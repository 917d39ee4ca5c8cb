/*
 * Passes tasks from callers to one thread through a queue under mutex_: Run adds and wakes, Loop
 * takes and runs, and WaitIdle and the destructor wait for it to finish.
 */
#include "platform/local/worker_queue.h"

#include <exception>

#include "engine/core/log.h"

namespace platform::local {

WorkerQueue::~WorkerQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WorkerQueue::Run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

void WorkerQueue::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void WorkerQueue::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, and everything ran
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    // The queue can be empty while its last task still runs; this keeps WaitIdle waiting.
    busy_ = true;
    // Unlocked so that the task itself can call Run, which takes the same mutex.
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) {
      engine::log::UncaughtError(name_, e.what());
    }
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace platform::local
