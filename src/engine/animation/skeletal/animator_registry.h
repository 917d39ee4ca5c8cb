#pragma once
// Inside the animator: the enabled animators of the running engine, and the one engine system
// (animation phase) that advances them each frame. Made by the first animator enabled under an
// engine; the engine's system list and every animator registered hold it, so it outlives both
// the engine's systems and the last animator, whichever goes first. Main thread only.

#include <memory>
#include <vector>

namespace engine {

class Animator;
class Engine;

namespace detail {

class AnimatorRegistry {
 public:
  static std::shared_ptr<AnimatorRegistry> ForCurrentEngine();

  void Add(Animator& animator);
  void Remove(Animator& animator);  // does nothing for one not registered
  std::size_t Count() const { return live_; }

 private:
  void Update();

  Engine* engine_ = nullptr;
  std::vector<Animator*> animators_;  // null: removed during an update, compacted after it
  std::size_t live_ = 0;
  bool updating_ = false, holes_ = false;
};

}  // namespace detail
}  // namespace engine
