#pragma once
// AssetLoadService: loads by address key through the engine's asset store, with a per-key cache
// in front, so that an asset is loaded once per run and later requests get the finished handle.
// Main thread only.
//
// Requests for a key made before its first load finished each start a load; each success is
// put in the cache as it completes, so the last one to succeed is what stays. A failed load is
// logged as "AssetLoadService: Load Failed: <key>", caches nothing, and the next request for the
// key loads again.

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/assets/asset_load_cache.h"

class AssetLoadService {
 public:
  // The cached handle (already completed) when there is one, else a new load whose completion
  // step runs before any action the caller attaches.
  template <class TKey, class TValue>
  static engine::AssetHandle<TValue> LoadAssetAsync(const TKey& key) {
    auto& cached = AssetLoadCache<TKey, TValue>::Instance().asyncOperationHandle;
    if (auto it = cached.find(key); it != cached.end()) return it->second;
    auto handle = engine::Engine::Get().Assets().LoadAsync<TValue>(AddressOf(key));
    handle.OnCompleted([key](const engine::AssetHandle<TValue>& done) {
      if (done.Status() == engine::AssetStatus::Succeeded) {
        AssetLoadCache<TKey, TValue>::Instance().asyncOperationHandle.insert_or_assign(key, done);
      } else {
        engine::log::Error("{}: Load Failed: {}", kName, AddressOf(key));
      }
    });
    return handle;
  }

 private:
  static constexpr std::string_view kName = "AssetLoadService";

  template <class TKey>
  static std::string AddressOf(const TKey& key) {
    if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
      return std::string(std::string_view(key));
    } else {
      return fmt::format("{}", key);
    }
  }
};
