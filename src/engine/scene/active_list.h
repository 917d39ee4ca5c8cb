#pragma once
// ActiveList<T>: the world's active and enabled components of type T, in creation order, taken
// again only when the world's version has moved. Frame systems that look for all cameras or all
// canvases each frame keep one, and pay for the walk only on frames where something was shown,
// hidden, enabled, disabled or destroyed.

#include <cstdint>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

template <class T>
class ActiveList {
 public:
  const std::vector<T*>& Get(const World& world) {
    if (world.Version() == version_) return items_;
    items_.clear();
    world.FindAll(items_);
    std::erase_if(items_, [](const T* t) { return !t->IsActiveAndEnabled(); });
    version_ = world.Version();
    return items_;
  }

 private:
  std::vector<T*> items_;
  std::uint64_t version_ = 0;  // no world has version 0
};

}  // namespace engine
