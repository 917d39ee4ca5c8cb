#pragma once
// AssetStore: loads the assets of the content root by address key or asset id, and the data
// tables kept there. The engine owns one (Engine::Assets()). Main thread only, except loaders
// that run on workers (below); the members that load, look up or change anything throw
// std::logic_error off the main thread.
//
// Loads. LoadAsync<T>(key) starts a new load and returns a new handle; nothing is shared between
// loads (a cache belongs above). The file is read on a worker thread and decoded by T's loader,
// on the worker when the loader allows it, else on the main thread. A load completes in Update(),
// which the engine calls each frame right after input: by default every load started before that
// frame's Update is completed in it, waiting for the disk when needed, so a run repeats exactly
// (SetCompleteNextFrame). Loads that complete in one Update do so in the order they were
// started. An unknown key, a key or file that is not a content path or leaves the root, a
// missing file, a type without a loader and a loader that throws or returns nothing all complete
// as Failed, with an error that names the key and, when known, the file; none of them throws.
//
// Holds. The store holds each asset it loaded until Release(handle) or Clear(); a handle holds
// its result for as long as it lives, released or not.
//
// Data tables. LoadData<T>(name) reads `tables/<name>.json` under the root once, populates a new
// T with json::Populate, calls its OnLoaded() when it has one, and keeps it until Clear(). A
// missing or damaged table (or an OnLoaded that throws) logs an error naming the file (and the
// key and reason) and yields nullptr; the next call tries again.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/asset_workers.h"
#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace engine {

// Turns a file's bytes into an asset, or throws. One that runs on workers must be thread-safe.
template <class T>
using AssetLoader = std::function<std::shared_ptr<T>(AssetSource& source)>;

struct LoaderOptions {
  bool onWorker = true;  // false: decode on the main thread (work that needs the GL context)
};

class AssetStore {
 public:
  static constexpr std::string_view kTablesFolder = "tables";

  // Starts with no root, an empty catalogue and the loader of raw text (std::string).
  AssetStore();
  ~AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  // Sets the content root and reads its catalogue, in place of the one before (entries added
  // with Register included). Throws json::Error for a damaged catalogue and AssetError for a root
  // that cannot be resolved; the store is then unchanged.
  void SetRoot(const std::filesystem::path& root);
  const std::filesystem::path& Root() const { return root_; }
  // Adds an entry; throws AssetError when it is refused (see AssetCatalogue).
  void Register(AssetEntry entry);
  std::optional<AssetEntry> Locate(std::string_view keyOrId) const;
  // The entries with `label`, in catalogue order.
  std::vector<AssetEntry> Locations(std::string_view label) const;

  // Sets (or replaces) the loader of T.
  template <class T>
  void RegisterLoader(AssetLoader<T> loader, LoaderOptions options = {});

  template <class T>
  AssetHandle<T> LoadAsync(std::string keyOrId, std::string subObject = {}) {
    return AssetHandle<T>(
        Start(std::move(keyOrId), std::move(subObject), typeid(T), TypeName<T>()));
  }
  // Drops the store's hold on the handle's asset (a load still running will not be held).
  // Returns false when there was nothing to drop.
  bool Release(const AnyAssetHandle& handle);
  std::size_t HeldCount() const { return held_.size(); }
  std::size_t LoadingCount() const { return pending_.size(); }

  template <std::derived_from<Object> T>
  T* LoadData(std::string_view name);

  // On (the default): each Update completes every load started before it. Off: each Update
  // completes the loads that are ready, and a frame never waits for the disk.
  void SetCompleteNextFrame(bool on) { completeNextFrame_ = on; }

  void Update();
  // Fails every load still running without calling its actions, and drops every hold and data
  // table. The root, catalogue and loaders stay.
  void Clear();

 private:
  friend class AnyAssetHandle;
  struct Pending {
    std::shared_ptr<detail::LoadState> state;
    std::shared_ptr<detail::AssetJob> job;
  };
  struct Loader {
    detail::Decode decode;
    bool onWorker = true;
  };

  std::shared_ptr<detail::LoadState> Start(std::string key, std::string subObject,
                                           std::type_index type, std::string_view typeName);
  void Finish(const std::shared_ptr<detail::LoadState>& state);
  void Complete(const Pending& pending);
  // The table's JSON, or nothing after logging why. `source` gets the table's file name.
  std::optional<json::Json> ReadTable(std::string_view name, std::string& source) const;
  void CheckMainThread(const char* what) const;

  std::thread::id mainThread_;
  std::filesystem::path root_;
  AssetCatalogue catalogue_;
  std::unordered_map<std::type_index, Loader> loaders_;
  std::map<std::uint64_t, Pending> pending_;  // by load id, which is start order
  std::unordered_map<std::uint64_t, std::shared_ptr<void>> held_;
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> data_;
  std::uint64_t nextId_ = 0;
  std::uint64_t frame_ = 0;  // Update calls so far
  bool completeNextFrame_ = true;
  detail::AssetWorkers workers_;  // last: joined before the rest goes
};

template <class T>
void AssetStore::RegisterLoader(AssetLoader<T> loader, LoaderOptions options) {
  CheckMainThread("RegisterLoader");
  loaders_[typeid(T)] = {
      [loader = std::move(loader)](AssetSource& source) -> std::shared_ptr<void> {
        return loader(source);
      },
      options.onWorker};
}

template <std::derived_from<Object> T>
T* AssetStore::LoadData(std::string_view name) {
  CheckMainThread("LoadData");
  std::pair<std::type_index, std::string> slot{typeid(T), std::string(name)};
  if (auto it = data_.find(slot); it != data_.end()) return static_cast<T*>(it->second.get());
  std::string source;
  std::optional<json::Json> table = ReadTable(name, source);
  if (!table) return nullptr;
  auto asset = std::make_unique<T>();
  asset->SetName(std::string(name));
  try {
    json::Populate(*table, *asset, json::Context(source));
    if constexpr (requires { asset->OnLoaded(); }) asset->OnLoaded();
  } catch (const json::Error& error) {
    log::Error("{}", error.what());
    return nullptr;
  } catch (const std::exception& error) {
    log::Error("{}: {}", source, error.what());
    return nullptr;
  }
  T* out = asset.get();
  data_.emplace(std::move(slot), std::move(asset));
  return out;
}

}  // namespace engine
