#pragma once
// AssetLoadCache<TKey, TValue>: the handles of successful loads by key, for one pair of key type
// and asset type; one per pair for the whole process. It holds only completed, successful loads
// (AssetLoadService puts them there) and never removes or releases one: a cached asset stays
// loaded for the run. A cached handle stays valid after its engine is gone, so a test that
// makes a fresh engine starts from a fresh cache (SetInstance(nullptr)). Main thread only.

#include <unordered_map>

#include "engine/assets/asset_handle.h"
#include "foundation/singletons/project_singleton.h"

template <class TKey, class TValue>
class AssetLoadCache : public ProjectSingleton<AssetLoadCache<TKey, TValue>> {
 public:
  std::unordered_map<TKey, engine::AssetHandle<TValue>> asyncOperationHandle;
};
