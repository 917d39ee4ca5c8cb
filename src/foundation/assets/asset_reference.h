#pragma once
// AssetReference: names one asset by its stable id and, optionally, one named part of it (a
// sprite of a sheet). It keeps the load it started and, once that load succeeded, the asset.
// AssetReferenceT<T> is a reference whose own load is of a T. Main thread only.
//
// A copy names the same asset but has no load of its own; a moved-to reference takes the load.
// Stored in JSON records as the text of AssetRefJsonConverter.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/asset_handle.h"
#include "engine/engine.h"
#include "foundation/assets/asset_ref_json_converter.h"

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string assetId) : assetId_(std::move(assetId)) {}
  virtual ~AssetReference() = default;
  AssetReference(const AssetReference& other)
      : assetId_(other.assetId_), subObjectName_(other.subObjectName_) {}
  AssetReference& operator=(const AssetReference& other);
  AssetReference(AssetReference&&) noexcept = default;
  AssetReference& operator=(AssetReference&&) noexcept = default;

  const std::string& AssetId() const { return assetId_; }
  const std::string& SubObjectName() const { return subObjectName_; }
  void SetSubObjectName(std::string name) { subObjectName_ = std::move(name); }
  // The id, or id + "[" + sub-object name + "]".
  std::string RuntimeKey() const;
  bool RuntimeKeyIsValid() const { return !assetId_.empty(); }
  bool operator==(const AssetReference& other) const {
    return assetId_ == other.assetId_ && subObjectName_ == other.subObjectName_;
  }

  // The load this reference started; empty before the first.
  const engine::AnyAssetHandle& OperationHandle() const;
  // True once the load succeeded; Asset<T>() is then the asset when it is a T.
  bool HasAsset() const { return loaded_ && loaded_->asset; }
  template <class T>
  std::shared_ptr<T> Asset() const {
    if (!HasAsset() || loaded_->type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(loaded_->asset);
  }

  // Starts the load of the asset as a T from the engine's store and keeps its handle. Throws
  // std::logic_error when this reference has a load already (ReleaseAsset first).
  template <class T>
  engine::AssetHandle<T> LoadAssetAsync();
  // Starts the load of the reference's own type; a plain reference has none, starts nothing and
  // returns an empty handle.
  virtual engine::AnyAssetHandle LoadOwnType() { return {}; }
  // Forgets the load and the asset, and drops the store's hold on it.
  void ReleaseAsset();

  template <std::derived_from<AssetReference> T>
  friend void StrutToJson(engine::json::Json& out, const T& reference) {
    AssetRefJsonConverter<T>::WriteJson(out, reference);
  }
  template <std::derived_from<AssetReference> T>
  friend void StrutFromJson(const engine::json::Json& in, T& reference,
                            const engine::json::Context& ctx) {
    reference = AssetRefJsonConverter<T>::ReadJson(in, ctx);
  }

 private:
  // Shared with the completion step, which may outlive a move of the reference.
  struct Loaded {
    engine::AnyAssetHandle handle;
    std::shared_ptr<void> asset;
    std::type_index type = typeid(void);
  };

  std::string assetId_;
  std::string subObjectName_;
  std::shared_ptr<Loaded> loaded_;
};

template <class TObject>
class AssetReferenceT : public AssetReference {
 public:
  using AssetReference::AssetReference;
  engine::AnyAssetHandle LoadOwnType() override { return LoadAssetAsync<TObject>(); }
};

template <class T>
engine::AssetHandle<T> AssetReference::LoadAssetAsync() {
  if (loaded_) {
    throw std::logic_error(fmt::format("asset reference \"{}\" has a load already", RuntimeKey()));
  }
  auto handle = engine::Engine::Get().Assets().LoadAsync<T>(assetId_, subObjectName_);
  loaded_ = std::make_shared<Loaded>();
  loaded_->handle = handle;
  handle.OnCompleted([weak = std::weak_ptr<Loaded>(loaded_)](const engine::AssetHandle<T>& done) {
    auto loaded = weak.lock();
    if (!loaded || !done.Result()) return;
    loaded->asset = done.Result();
    loaded->type = typeid(T);
  });
  return handle;
}
