#include "platform/local/service_loop.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/local/journal.h"

namespace platform::local {
namespace {

struct Waiting {
  double due = 0;              // engine real time
  std::uint64_t frame = 0;     // the frame it was posted in; it runs in a later one
  std::uint64_t order = 0;
  std::function<void()> action;
};

std::vector<Waiting> waiting;
std::uint64_t posted = 0;

void RunDue() {
  const engine::Clock& clock = engine::Time();
  std::vector<Waiting> due;
  for (auto it = waiting.begin(); it != waiting.end();) {
    if (it->frame < clock.FrameCount() && it->due <= clock.RealTime()) {
      due.push_back(std::move(*it));
      it = waiting.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Waiting& w : due) {
    try {
      w.action();
    } catch (const std::exception& e) {
      engine::log::UncaughtError("PlatformServices", e.what());
    }
  }
}

// Runs the posted actions of its engine and writes the services' files out on pause and quit.
// Its object lives for the whole run; when the engine ends it takes the waiting actions along.
class ServiceHost final : public engine::Component {
 public:
  void OnFrame() override { RunDue(); }
  void OnPause(bool paused) override {
    if (paused) FlushServiceFiles();
  }
  void OnQuit() override { FlushServiceFiles(); }
  void OnDestroyed() override {
    waiting.clear();
    FlushServiceFiles();
  }
};

engine::Ref<ServiceHost> host;

}  // namespace

void EnsureServiceHost() {
  if (host) return;
  engine::SceneObject& object = engine::CreateObject("PlatformServices");
  engine::Engine::Get().GetWorld().KeepAcrossScenes(object);
  host = &object.AddComponent<ServiceHost>();
}

void PostAfter(double seconds, std::function<void()> action) {
  EnsureServiceHost();
  const engine::Clock& clock = engine::Time();
  waiting.push_back({clock.RealTime() + std::max(0.0, seconds), clock.FrameCount(), ++posted, std::move(action)});
}

void Post(std::function<void()> action) { PostAfter(0, std::move(action)); }

void DropPosted() { waiting.clear(); }

void FlushServiceFiles() { FlushJournals(); }

}  // namespace platform::local
