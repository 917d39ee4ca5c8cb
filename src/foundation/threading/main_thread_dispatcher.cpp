/*
 * Carries work from any thread to the main thread through one locked queue, which OnFrame empties.
 * Plain actions are wrapped as routines, so both RunOnMainThread overloads end in a posted entry
 * that starts a routine. ThreadRunning bypasses this queue and uses the platform's UI thread.
 */
#include "foundation/threading/main_thread_dispatcher.h"

#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "platform/activity.h"

namespace Kestal::Utilities {
namespace {

struct Queue {
  // Recursive because an action run by OnFrame may post again on the same thread, which already
  // holds the lock.
  std::recursive_mutex lock;
  std::queue<std::function<void()>> actions;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // lives for the whole process
  return *queue;
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  if (auto* d = instance_.TryGet(); d && !d->IsDestroying()) return *d;
  auto& object = engine::CreateObject("Main Thread Dispatcher");
  auto& made = object.AddComponent<MainThreadDispatcher>();
  instance_ = &made;
  return made;
}

void MainThreadDispatcher::OnCreated() {
  if (auto* other = instance_.TryGet(); other && other != this && !other->IsDestroying()) {
    engine::Destroy(this);
    return;
  }
  instance_ = this;
  Owner().GetWorld().KeepAcrossScenes(Owner());
}

void MainThreadDispatcher::OnDestroyed() {
  // A rejected copy is destroyed too; the comparison keeps it from clearing the live dispatcher's
  // record.
  if (instance_.TryGet() == this) instance_.Reset();
}

void MainThreadDispatcher::Post(std::function<void()> action) {
  Queue& q = TheQueue();
  std::lock_guard guard(q.lock);
  q.actions.push(std::move(action));
}

void MainThreadDispatcher::RunOnMainThread(engine::Routine routine) {
  auto shared = std::make_shared<engine::Routine>(std::move(routine));
  // Instance() is called inside the action, so a posting worker never creates the scene object
  // itself. The shared pointer keeps the lambda copyable, as std::function requires.
  Post([shared] { Instance().StartRoutine(std::move(*shared)); });
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  action();
  co_await engine::NextFrame();
}

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action) {
  RunOnMainThread(ActionWrapper(std::move(action)));
}

std::future<bool> MainThreadDispatcher::RunOnMainThreadAsync(std::function<void()> action) {
  auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> result = promise->get_future();
  // The main thread must not block on this future outside a drain: it would be waiting for work
  // only it can run.
  RunOnMainThread([promise, action = std::move(action)] {
    try {
      action();
      promise->set_value(true);
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return result;
}

void MainThreadDispatcher::OnFrame() {
  Queue& q = TheQueue();
  std::lock_guard guard(q.lock);
  while (!q.actions.empty()) {
    // Taken off the queue before the call, so an action that throws is not run again next frame.
    std::function<void()> action = std::move(q.actions.front());
    q.actions.pop();
    action();
  }
}

std::size_t MainThreadDispatcher::Pending() {
  Queue& q = TheQueue();
  std::lock_guard guard(q.lock);
  return q.actions.size();
}

}  // namespace Kestal::Utilities

void ThreadRunning::RunOnUiThread(std::function<void()> action) {
  std::ostringstream id;
  id << std::this_thread::get_id();
  engine::log::Info("{} on UI thread - Thread ID: {}", "gameObject", id.str());
  platform::Activity().RunOnUiThread([action = std::move(action)] {
    if (action) action();
  });
}
