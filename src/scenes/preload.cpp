/*
 * Starts the wanted loads, reports their progress on each poll, and finds finished ones by key and
 * type.
 */
#include "scenes/preload.h"

#include <stdexcept>

namespace scenes {

float Preload::Progress() {
  auto& store = engine::Engine::Get().Assets();
  // Loads start only while the list is empty, so every Add() must come before the first call, or
  // be followed by Reset().
  if (loads_.empty())
    for (const Wanted& w : wanted_) loads_.push_back(w.start(store, w.key));
  if (wanted_.empty()) return 1;
  std::size_t done = 0;
  for (const engine::AnyAssetHandle& handle : loads_) {
    if (handle.Status() == engine::AssetStatus::Failed) throw std::runtime_error(handle.Error());
    if (handle.IsDone()) ++done;
  }
  return static_cast<float>(done) / static_cast<float>(wanted_.size());
}

const engine::AnyAssetHandle& Preload::Find(const std::string& key, std::type_index type) const {
  for (const engine::AnyAssetHandle& handle : loads_)
    if (handle.Key() == key && handle.Type() == type && handle.IsDone()) return handle;
  throw std::logic_error("Preload: " + key + " was not loaded");
}

}  // namespace scenes
