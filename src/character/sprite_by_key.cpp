/*
 * Loads a sprite on first request and answers later requests for that key from a cache.
 */
#include "character/sprite_by_key.h"

#include "engine/engine.h"

std::shared_ptr<const engine::Sprite> SpriteByKey::Get(const std::string& key) const {
  if (key.empty()) return nullptr;
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  engine::Engine* running = engine::Engine::TryGet();
  if (!running) return nullptr;
  engine::AssetStore& store = running->Assets();
  // A key the store can't locate is not cached, so a later call tries it again.
  if (!store.Locate(key)) return nullptr;
  auto handle = store.LoadAsync<engine::Sprite>(key);
  // Blocks the caller until the load ends.
  handle.WaitForCompletion();
  std::shared_ptr<const engine::Sprite> sprite = handle.Result();
  store.Release(handle);  // the picture is kept here
  if (!sprite) engine::log::Warn("SpriteByKey - {}: {}", key, handle.Error());
  // A failed load is cached as null too, so it warns once and is not retried.
  known_.emplace(key, sprite);
  return sprite;
}
