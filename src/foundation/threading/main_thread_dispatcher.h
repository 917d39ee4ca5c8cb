#pragma once
// MainThreadDispatcher: work posted from any thread runs on the main thread, oldest first, in the
// dispatcher's next per-frame drain.
//
// The queue outlives every dispatcher; work posted while none exists waits for one. The drain
// holds the queue's (re-entrant) lock while it runs the actions: a worker that posts during a
// drain waits for it to end, and work that an action posts from the main thread runs in the
// same drain, after what was queued before it. Posting from the main thread outside a drain
// never runs the work inline. An error escaping an action ends this frame's drain (the rest runs
// next frame); an error inside a started routine ends that routine only.

#include <functional>
#include <future>
#include <mutex>
#include <queue>

#include "engine/engine.h"

namespace Kestal::Utilities {

class MainThreadDispatcher : public engine::Component {
 public:
  // The dispatcher, made on first use (on the main thread) as "Main Thread Dispatcher".
  static MainThreadDispatcher& Instance();

  static void RunOnMainThread(engine::Routine routine);
  static void RunOnMainThread(std::function<void()> action);
  // Runs `action` on the main thread; the future holds true, or the action's exception.
  static std::future<bool> RunOnMainThreadAsync(std::function<void()> action);

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

  // Actions waiting for a drain; for tests and diagnostics.
  static std::size_t Pending();

 private:
  static void Post(std::function<void()> action);
  static engine::Routine ActionWrapper(std::function<void()> action);

  static inline engine::Ref<MainThreadDispatcher> instance_;
};

}  // namespace Kestal::Utilities

// Hands an action to the platform's UI thread.
class ThreadRunning : public engine::Component {
 public:
  static void RunOnUiThread(std::function<void()> action);
};
