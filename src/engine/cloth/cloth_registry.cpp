/*
 * Keeps the running cloths in one list and steps them from a single system per engine. Each cloth
 * stores its own slot number, so removal needs no search; a removal during the update only blanks
 * the slot, and the list closes up after the loop.
 */
#include "engine/cloth/cloth_registry.h"

#include <algorithm>

#include "engine/cloth/cloth.h"
#include "engine/engine.h"

namespace engine::detail {

std::shared_ptr<ClothRegistry> ClothRegistry::ForCurrentEngine() {
  // One engine runs at a time; a registry whose engine is gone has been let go by its systems.
  static std::weak_ptr<ClothRegistry> current;
  Engine& engine = Engine::Get();
  std::shared_ptr<ClothRegistry> registry = current.lock();
  if (registry && registry->engine_ == &engine) return registry;
  registry = std::make_shared<ClothRegistry>();
  registry->engine_ = &engine;
  engine.AddSystem(Phase::Cloth, [registry] { registry->Update(); });
  current = registry;
  return registry;
}

void ClothRegistry::Add(Cloth& cloth) {
  if (cloth.registryIndex_ >= 0) return;
  cloth.registryIndex_ = static_cast<int>(cloths_.size());
  cloths_.push_back(&cloth);
  ++live_;
}

void ClothRegistry::Remove(Cloth& cloth) {
  const int i = cloth.registryIndex_;
  if (i < 0 || static_cast<std::size_t>(i) >= cloths_.size() || cloths_[static_cast<std::size_t>(i)] != &cloth) return;
  cloth.registryIndex_ = -1;
  --live_;
  if (updating_) {
    cloths_[static_cast<std::size_t>(i)] = nullptr;
    holes_ = true;
    return;
  }
  // Order is not kept: the last cloth fills the gap, so removing A from [A, B, C] leaves [C, B]
  // with C at 0.
  Cloth* last = cloths_.back();
  cloths_.pop_back();
  if (last != &cloth) {
    cloths_[static_cast<std::size_t>(i)] = last;
    last->registryIndex_ = i;
  }
}

void ClothRegistry::Update() {
  const float dt = engine_->GetClock().Delta();
  updating_ = true;
  // Goes by index and reads the size afresh each turn, since an Add during a step may reallocate
  // the list.
  for (std::size_t i = 0; i < cloths_.size(); ++i)  // those added meanwhile start this frame
    if (Cloth* c = cloths_[i]) Guarded(*c, "Cloth", [&] { c->Simulate(dt); });
  updating_ = false;
  if (!holes_) return;
  holes_ = false;
  std::erase(cloths_, nullptr);
  // Closing the holes shifts later cloths down, and Remove relies on slot numbers that match.
  for (std::size_t i = 0; i < cloths_.size(); ++i) cloths_[i]->registryIndex_ = static_cast<int>(i);
}

}  // namespace engine::detail
