#pragma once
// AssetRefUtils: the asset behind an AssetReference, now or when it arrives. Main thread only.
//
// Both use the reference's own asset when it holds one, else the load it has started (finished
// or not), else start its load: of its own type when it has one, else of T. A result that is
// not a T is given as null, and so is the result of a failed load.

#include <functional>
#include <memory>

#include "foundation/assets/asset_reference.h"

class AssetRefUtils {
 public:
  // Blocks the main thread until the load is done.
  template <class T>
  static std::shared_ptr<T> GetAsset(AssetReference& reference) {
    if (reference.HasAsset()) return reference.Asset<T>();
    const engine::AnyAssetHandle handle = LoadOf<T>(reference);
    handle.WaitForCompletion();
    return handle.ResultAs<T>();
  }

  // Calls `completed` at once when the reference holds its asset, else when its load completes.
  // Returns the reference's load handle.
  template <class T>
  static engine::AnyAssetHandle GetAssetAsync(AssetReference& reference,
                                              std::function<void(std::shared_ptr<T>)> completed) {
    if (reference.HasAsset()) {
      completed(reference.Asset<T>());
      return reference.OperationHandle();
    }
    engine::AnyAssetHandle handle = LoadOf<T>(reference);
    handle.OnCompleted([completed = std::move(completed)](const engine::AnyAssetHandle& done) {
      completed(done.ResultAs<T>());
    });
    return handle;
  }

 private:
  template <class T>
  static engine::AnyAssetHandle LoadOf(AssetReference& reference) {
    if (reference.OperationHandle().IsValid()) return reference.OperationHandle();
    engine::AnyAssetHandle own = reference.LoadOwnType();
    return own.IsValid() ? own : reference.LoadAssetAsync<T>();
  }
};
