#pragma once
// Preload: the assets a scene needs before it is built, loaded during its preparation. Add the
// keys, hand Progress to the scene's recipe as its `prepare`, and take the results in `build`.
// A key that fails to load fails the scene load with the store's error, which names the key and
// the file. Main thread only.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/engine.h"

namespace scenes {

class Preload {
 public:
  template <class T>
  void Add(const std::string& key) {
    wanted_.push_back({key, [](engine::AssetStore& store, const std::string& k) {
                         return engine::AnyAssetHandle(store.LoadAsync<T>(k));
                       }});
  }

  // Starts the loads on the first call; the share of them done, 1 when all are in. Throws
  // std::runtime_error naming the asset when one failed.
  float Progress();

  // A loaded asset; throws std::logic_error when the key was not added or is not in yet.
  template <class T>
  std::shared_ptr<T> Get(const std::string& key) const {
    auto asset = Find(key, typeid(T)).template ResultAs<T>();
    if (!asset) throw std::logic_error("Preload: " + key + " is not loaded as that type");
    return asset;
  }

  // Forgets the loads (the next Progress starts them again): for a scene built more than once.
  void Reset() { loads_.clear(); }

 private:
  struct Wanted {
    std::string key;
    engine::AnyAssetHandle (*start)(engine::AssetStore&, const std::string&);
  };
  const engine::AnyAssetHandle& Find(const std::string& key, std::type_index type) const;

  std::vector<Wanted> wanted_;
  std::vector<engine::AnyAssetHandle> loads_;  // one for each wanted asset, in order
};

}  // namespace scenes
