#pragma once
// SpriteByKey: pictures by address key ("art/icons/themes/snow_day"), resolved on first ask
// through the running engine's asset store and kept. A key that the store's catalogue does not
// list answers nothing, quietly, and is looked up again on the next ask: the picture may simply
// not have been made yet. A listed picture that fails to load is logged once and answers nothing
// from then on. The first ask of a listed key waits for its load (one small picture). Main
// thread only; with no engine running every ask answers nothing.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/sprite.h"

class SpriteByKey {
 public:
  std::shared_ptr<const engine::Sprite> Get(const std::string& key) const;

 private:
  // Loaded pictures; a null value marks a key whose load failed.
  mutable std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> known_;
};
