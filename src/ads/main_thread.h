#pragma once
// Work that must run on the main thread, for reports that may arrive on any thread.

#include <functional>

#include "engine/engine.h"
#include "foundation/threading/main_thread_dispatcher.h"

namespace Kestal::Ads {

inline bool OnMainThread() {
  auto* e = engine::Engine::TryGet();
  return e && e->IsMainThread();
}

// Runs `work` now on the main thread, or hands it to the main thread's next drain.
inline void OnMainThreadNowOrNext(std::function<void()> work) {
  if (OnMainThread()) return work();
  Utilities::MainThreadDispatcher::RunOnMainThread(std::move(work));
}

}  // namespace Kestal::Ads
