#include "engine/assets/asset_handle.h"

#include <stdexcept>

#include "engine/assets/asset_store.h"

namespace engine {
namespace {

const std::string kNothing;

}  // namespace

bool AnyAssetHandle::IsDone() const {
  const AssetStatus status = Status();
  return status == AssetStatus::Succeeded || status == AssetStatus::Failed;
}

const std::string& AnyAssetHandle::Key() const {
  return state_ ? state_->key : kNothing;
}

const std::string& AnyAssetHandle::Error() const {
  return state_ ? state_->error : kNothing;
}

void AnyAssetHandle::OnCompleted(std::function<void(const AnyAssetHandle&)> action) {
  Attach([action = std::move(action)](const auto& state) { action(AnyAssetHandle(state)); },
         nullptr, false);
}

void AnyAssetHandle::OnCompleted(const Object& owner,
                                 std::function<void(const AnyAssetHandle&)> action) {
  Attach([action = std::move(action)](const auto& state) { action(AnyAssetHandle(state)); },
         Ref<Object>(const_cast<Object*>(&owner)), true);
}

void AnyAssetHandle::Attach(Action action, Ref<Object> owner, bool owned) {
  if (!state_) throw std::logic_error("OnCompleted on an empty asset handle");
  if (IsDone()) {
    action(state_);
    return;
  }
  if (!owned) {
    state_->actions.push_back(std::move(action));
    return;
  }
  state_->actions.push_back([owner, action = std::move(action)](const auto& state) {
    if (owner) action(state);
  });
}

void AnyAssetHandle::WaitForCompletion() const {
  if (!state_) throw std::logic_error("WaitForCompletion on an empty asset handle");
  if (state_->store != nullptr) state_->store->Finish(state_);
}

}  // namespace engine
