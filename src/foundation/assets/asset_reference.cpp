/*
 * Handles copying, key text and release for a reference whose load state sits in loaded_, null
 * while it has no load.
 */
#include "foundation/assets/asset_reference.h"

namespace {

// OperationHandle returns a reference, so its no-load answer must outlive the call.
const engine::AnyAssetHandle kNoLoad;

}  // namespace

AssetReference& AssetReference::operator=(const AssetReference& other) {
  if (this != &other) {
    assetId_ = other.assetId_;
    subObjectName_ = other.subObjectName_;
    loaded_.reset();
  }
  return *this;
}

std::string AssetReference::RuntimeKey() const {
  return subObjectName_.empty() ? assetId_ : fmt::format("{}[{}]", assetId_, subObjectName_);
}

const engine::AnyAssetHandle& AssetReference::OperationHandle() const {
  return loaded_ ? loaded_->handle : kNoLoad;
}

void AssetReference::ReleaseAsset() {
  if (!loaded_) return;
  // With no engine there is no store to release to; the load is still forgotten below.
  if (auto* engine = engine::Engine::TryGet()) engine->Assets().Release(loaded_->handle);
  loaded_.reset();
}
