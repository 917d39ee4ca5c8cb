#pragma once
// SpriteSet: sprites by name, for <sprite name="coin"> in rich text. Main thread only.

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteSet {
 public:
  // Adds or replaces the sprite under its name.
  void Add(Sprite sprite) { sprites_[sprite.name] = std::move(sprite); }
  const Sprite* Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
