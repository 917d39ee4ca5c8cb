#include "engine/assets/asset_store.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset_path.h"

namespace engine {
namespace {

// "asset "Female/Shirt/Shirt01" (models/female/shirt01.glb): file not found"
std::string Describe(const detail::LoadState& state, std::string_view subObject,
                     std::string_view reason) {
  std::string out =
      "asset " +
      QuotedText(subObject.empty() ? state.key : fmt::format("{}[{}]", state.key, subObject));
  if (!state.file.empty()) out += " (" + QuotedText(state.file) + ")";
  return fmt::format("{}: {}", out, reason);
}

}  // namespace

AssetStore::AssetStore() : mainThread_(std::this_thread::get_id()) {
  RegisterLoader<std::string>([](AssetSource& source) {
    if (!source.subObject.empty()) throw AssetError("a text asset has no parts");
    return std::make_shared<std::string>(std::move(source.bytes));
  });
}

AssetStore::~AssetStore() {
  Clear();
}

void AssetStore::CheckMainThread(const char* what) const {
  if (std::this_thread::get_id() != mainThread_) {
    throw std::logic_error(fmt::format("AssetStore::{} called off the main thread", what));
  }
}

void AssetStore::SetRoot(const std::filesystem::path& root) {
  CheckMainThread("SetRoot");
  std::filesystem::path canonical = CanonicalRoot(root);
  AssetCatalogue catalogue = AssetCatalogue::Read(canonical);
  root_ = std::move(canonical);
  catalogue_ = std::move(catalogue);
}

void AssetStore::Register(AssetEntry entry) {
  CheckMainThread("Register");
  catalogue_.Add(std::move(entry));
}

std::optional<AssetEntry> AssetStore::Locate(std::string_view keyOrId) const {
  CheckMainThread("Locate");
  const AssetEntry* entry = catalogue_.Find(keyOrId);
  return entry ? std::optional<AssetEntry>(*entry) : std::nullopt;
}

std::vector<AssetEntry> AssetStore::Locations(std::string_view label) const {
  CheckMainThread("Locations");
  return catalogue_.WithLabel(label);
}

std::shared_ptr<detail::LoadState> AssetStore::Start(std::string key, std::string subObject,
                                                     std::type_index type,
                                                     std::string_view typeName) {
  CheckMainThread("LoadAsync");
  auto state = std::make_shared<detail::LoadState>();
  state->id = ++nextId_;
  state->key = key;
  state->type = type;
  state->store = this;
  auto job = std::make_shared<detail::AssetJob>();
  job->id = state->id;
  job->frame = frame_;
  job->source.key = std::move(key);
  job->source.subObject = std::move(subObject);
  try {
    if (auto problem = ContentPathProblem(state->key)) throw AssetError("the key " + *problem);
    const AssetEntry* entry = catalogue_.Find(state->key);
    if (entry == nullptr) throw AssetError("no such address key or asset id");
    state->file = job->source.file = entry->file;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) throw AssetError(fmt::format("no loader for {}", typeName));
    job->decode = loader->second.decode;
    job->decodeOnWorker = loader->second.onWorker;
    job->root = root_;
    workers_.Submit(job);
  } catch (const AssetError& refused) {
    job->error = refused.what();
    job->phase = detail::AssetJob::Phase::Done;  // never submitted: nothing else sees it
  }
  pending_.emplace(state->id, Pending{state, job});
  return state;
}

void AssetStore::Finish(const std::shared_ptr<detail::LoadState>& state) {
  CheckMainThread("WaitForCompletion");
  auto it = pending_.find(state->id);
  if (it == pending_.end()) return;
  const Pending pending = it->second;
  workers_.Finish(*pending.job);
  Complete(pending);
}

void AssetStore::Update() {
  CheckMainThread("Update");
  const std::uint64_t due = frame_++;
  std::vector<Pending> ready;
  for (auto& [id, pending] : pending_) {
    if (completeNextFrame_ && pending.job->frame <= due) workers_.Finish(*pending.job);
    if (workers_.IsDone(*pending.job)) ready.push_back(pending);
  }
  // An action may start, wait for or release other loads: each is completed at most once.
  for (const Pending& pending : ready) Complete(pending);
}

void AssetStore::Complete(const Pending& pending) {
  detail::LoadState& state = *pending.state;
  if (state.status != AssetStatus::Loading) return;
  pending_.erase(state.id);
  detail::AssetJob& job = *pending.job;
  if (!job.decodeOnWorker && job.error.empty() && !job.result) DecodeAssetJob(job);
  if (job.error.empty()) {
    state.status = AssetStatus::Succeeded;
    state.result = std::move(job.result);
    if (!state.released) held_[state.id] = state.result;
  } else {
    state.status = AssetStatus::Failed;
    state.error = Describe(state, job.source.subObject, job.error);
  }
  state.store = nullptr;
  const auto actions = std::exchange(state.actions, {});
  for (const auto& action : actions) {
    try {
      action(pending.state);
    } catch (const std::exception& error) {
      log::UncaughtError(fmt::format("asset {} completion", QuotedText(state.key)), error.what());
    } catch (...) {
      log::UncaughtError(fmt::format("asset {} completion", QuotedText(state.key)), "unknown");
    }
  }
}

bool AssetStore::Release(const AnyAssetHandle& handle) {
  CheckMainThread("Release");
  detail::LoadState* state = handle.state_.get();
  if (state == nullptr || state->released) return false;
  state->released = true;
  if (state->status == AssetStatus::Loading) return true;
  return held_.erase(state->id) > 0;
}

void AssetStore::Clear() {
  CheckMainThread("Clear");
  workers_.Stop();
  for (auto& [id, pending] : std::exchange(pending_, {})) {
    detail::LoadState& state = *pending.state;
    state.status = AssetStatus::Failed;
    state.error = Describe(state, pending.job->source.subObject, "the asset store was cleared");
    state.actions.clear();
    state.store = nullptr;
  }
  held_.clear();
  data_.clear();
}

}  // namespace engine
