#pragma once
// Load handles: shared, copyable views of one load. Every copy sees the same status, result and
// error. Main thread only, like the store that completes them.
//
// A load is Loading until the store completes it, once, as Succeeded (with a result) or Failed
// (with an error that names the key and, when known, the file). Completion happens inside
// AssetStore::Update() or, on demand, inside WaitForCompletion(). An empty handle (default made)
// has status None and no result.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/asset_entry.h"
#include "engine/core/object.h"

namespace engine {

class AssetStore;
template <class T>
class AssetHandle;

namespace detail {
// What every copy of a handle shares. Touched on the main thread only.
struct LoadState {
  std::uint64_t id = 0;
  std::string key, file;
  std::type_index type = typeid(void);
  AssetStatus status = AssetStatus::Loading;
  std::shared_ptr<void> result;  // of `type`; set when Succeeded
  std::string error;             // set when Failed
  std::vector<std::function<void(const std::shared_ptr<LoadState>&)>> actions;
  AssetStore* store = nullptr;  // the store that will complete it; null once done
  bool released = false;        // the store holds nothing for it, or will hold nothing
};
}  // namespace detail

// A handle of any asset type.
class AnyAssetHandle {
 public:
  AnyAssetHandle() = default;
  explicit AnyAssetHandle(std::shared_ptr<detail::LoadState> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  AssetStatus Status() const { return state_ ? state_->status : AssetStatus::None; }
  bool IsDone() const;
  // The text the load was started with: an address key or an asset id.
  const std::string& Key() const;
  const std::string& Error() const;
  // The type the load was started for.
  std::type_index Type() const { return state_ ? state_->type : typeid(void); }

  // The asset when the load succeeded and it is a T; else null.
  template <class T>
  std::shared_ptr<T> ResultAs() const {
    if (Status() != AssetStatus::Succeeded || state_->type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(state_->result);
  }
  // This load as a typed handle; empty when it was started for another type.
  template <class T>
  AssetHandle<T> As() const;

  // Runs `action` at once when the load is done (an exception then reaches the caller); else on
  // the main thread when it completes, in the order attached, each guarded: an exception is
  // logged as an uncaught error and the next action still runs. With an owner, the action is
  // skipped once the owner has been freed. Throws std::logic_error on an empty handle.
  void OnCompleted(std::function<void(const AnyAssetHandle&)> action);
  void OnCompleted(const Object& owner, std::function<void(const AnyAssetHandle&)> action);

  // Blocks until the load is done, reading and decoding it here when no worker has begun it,
  // and runs its completion actions before it returns. Main thread. Throws std::logic_error on
  // an empty handle.
  void WaitForCompletion() const;

  bool operator==(const AnyAssetHandle& other) const { return state_ == other.state_; }

 protected:
  friend class AssetStore;
  using Action = std::function<void(const std::shared_ptr<detail::LoadState>&)>;
  void Attach(Action action, Ref<Object> owner, bool owned);

  std::shared_ptr<detail::LoadState> state_;
};

// A handle of a T.
template <class T>
class AssetHandle : public AnyAssetHandle {
 public:
  using AnyAssetHandle::AnyAssetHandle;

  std::shared_ptr<T> Result() const { return ResultAs<T>(); }

  void OnCompleted(std::function<void(const AssetHandle&)> action) {
    Attach(Wrap(std::move(action)), nullptr, false);
  }
  void OnCompleted(const Object& owner, std::function<void(const AssetHandle&)> action) {
    Attach(Wrap(std::move(action)), Ref<Object>(const_cast<Object*>(&owner)), true);
  }

 private:
  static Action Wrap(std::function<void(const AssetHandle&)> action) {
    return [action = std::move(action)](const std::shared_ptr<detail::LoadState>& state) {
      action(AssetHandle(state));
    };
  }
};

template <class T>
AssetHandle<T> AnyAssetHandle::As() const {
  return Type() == typeid(T) ? AssetHandle<T>(state_) : AssetHandle<T>();
}

}  // namespace engine
