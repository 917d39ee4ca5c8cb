#pragma once
// Inside the cloth: the running, enabled cloths of the current engine, and the one engine system
// (cloth phase) that steps them each frame. Made by the first cloth that runs under an engine;
// held by the engine's system list and by every registered cloth, so it outlives both. Main thread.

#include <memory>
#include <vector>

namespace engine {

class Cloth;
class Engine;

namespace detail {

class ClothRegistry {
 public:
  static std::shared_ptr<ClothRegistry> ForCurrentEngine();

  void Add(Cloth& cloth);
  void Remove(Cloth& cloth);  // does nothing for one not registered
  std::size_t Count() const { return live_; }

 private:
  void Update();

  Engine* engine_ = nullptr;
  std::vector<Cloth*> cloths_;  // null: removed during an update, compacted after it
  std::size_t live_ = 0;
  bool updating_ = false, holes_ = false;
};

}  // namespace detail
}  // namespace engine
