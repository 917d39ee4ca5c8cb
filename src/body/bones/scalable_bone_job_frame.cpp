// The job manager's late work: rebuild of the job data, the per-frame sync and the depth jobs.
#include <algorithm>
#include <unordered_map>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "body/bones/scalable_bone.h"
#include "body/bones/scalable_bone_job_manager.h"
#include "engine/core/log.h"

// Calls f once for the whole range on the calling thread when the count is small, otherwise on
// chunks in parallel. Either way it returns only after the last element is done, which the depth
// order in RunJobs relies on. f must tolerate concurrent calls on separate ranges.
template <class F>
void ScalableBoneJobManager::ForEachRange(int count, F&& f) const {
  if (count <= kPlainLoopGrains * grainSize) {
    f(0, count);
    return;
  }
  // A blocked_range needs a grain of at least 1, whatever grainSize holds.
  tbb::parallel_for(tbb::blocked_range<int>(0, count, std::max(1, grainSize)),
                    [&](const tbb::blocked_range<int>& r) { f(r.begin(), r.end()); });
}

template <class F>
void ScalableBoneJobManager::ForEach(int count, F&& f) const {
  ForEachRange(count, [&](int begin, int end) {
    for (int i = begin; i < end; ++i) f(i);
  });
}

void ScalableBoneJobManager::LateFrame() {
  if (sleep || scalableBoneDepthLists.empty()) return;
  try {
    UpdateEachFrame();
  } catch (...) {
    // The exception may have left the work half done, so the multi-threaded rigs refresh their job
    // data before it travels on.
    Refresh();
    throw;
  }
}

void ScalableBoneJobManager::UpdateEachFrame() {
  // Unregistering a bone only marks the data dirty and leaves raw bone and transform pointers in
  // transformAccess_, so the rebuild has to precede any use of them.
  if (dirty) Rebuild();
  if (scalableBones.empty() || !transformAccessExists_) return;
  if (!RefreshRoots()) {  // a rig's root is gone: take the bone set anew
    Rebuild();
    if (scalableBones.empty()) return;
  }
  RunJobs(Synced());
}

// Derives everything anew from the registration lists. The order matters: indices are needed to
// check parents, and the arrays must be carved before the jobs take their views.
void ScalableBoneJobManager::Rebuild() {
  for (auto& list : scalableBoneDepthLists)
    std::erase_if(list, [](const auto& r) { return !r.TryGet(); });
  // Only empty depths at the end go, since a list's position is its depth: sizes 1, 0, 2, 0 become
  // 1, 0, 2.
  while (!scalableBoneDepthLists.empty() && scalableBoneDepthLists.back().empty())
    scalableBoneDepthLists.pop_back();

  // Numbers the bones depth by depth. With sizes 1, 3 and 2, the last bone gets index 1 within its
  // depth and totalIndex 5.
  scalableBones.clear();
  for (auto& list : scalableBoneDepthLists) {
    for (std::size_t j = 0; j < list.size(); ++j) {
      ScalableBone* b = list[j].TryGet();
      b->SetIndex(static_cast<int>(j));
      b->totalIndex = static_cast<int>(scalableBones.size());
      scalableBones.push_back(b);
    }
  }
  const int n = BoneCount();
  totalCount = n;

  // Parents: only a registered bone found one depth up at its index is this bone's parent.
  std::vector<char> parentValid(static_cast<std::size_t>(n), 0);
  roots_.clear();
  flatRoots_.assign(static_cast<std::size_t>(n), 0);
  std::unordered_map<const engine::SceneObject*, int> rootIndex;
  for (int d = 0, flat = 0; d < MaxDepth(); ++d) {
    for (auto& r : scalableBoneDepthLists[static_cast<std::size_t>(d)]) {
      ScalableBone* b = r.TryGet();
      ScalableBone* pb = d > 0 ? b->ParentBone() : nullptr;
      // For depth 0 this merely gives the reference something to bind to; pb is null there, so
      // `up` is not read.
      const auto& up = d > 0 ? scalableBoneDepthLists[static_cast<std::size_t>(d - 1)]
                             : scalableBoneDepthLists[0];
      // A parent at any other depth does not count, because the copy job is bound to the arrays of
      // depth d - 1 alone. A bone at depth 3 whose parent is registered at depth 1 therefore runs
      // with hasParent false.
      const bool valid = pb && pb->IsRegistered() && pb->registeredDepth_ == d - 1 &&
                         pb->index >= 0 && pb->index < static_cast<int>(up.size()) &&
                         up[static_cast<std::size_t>(pb->index)].TryGet() == pb;
      if (valid) b->parentIndex = pb->index;
      parentValid[static_cast<std::size_t>(flat)] = valid;
      const engine::SceneObject* root = b->Owner().Parent();
      // The next free number is offered and kept only for a root not met before: bones under roots
      // A, B, A get 0, 1, 0, and roots_ holds two entries.
      auto [it, fresh] = rootIndex.emplace(root, static_cast<int>(roots_.size()));
      if (fresh) roots_.push_back(TakeRootSpace(root));
      flatRoots_[static_cast<std::size_t>(flat)] = it->second;
      ++flat;
    }
  }

  jobData_.Dispose();
  jobData_.Init(n, bones::Allocator::Persistent);
  ForEach(n, [&](int i) {
    ScalableBone& b = *scalableBones[static_cast<std::size_t>(i)];
    jobData_.InitScalableBoneData(b, i, parentValid[static_cast<std::size_t>(i)] != 0);
    // The pose as of now, so that a child of a bone that stays disabled follows where that bone
    // is rather than the origin.
    const engine::Transform& t = b.GetTransform();
    const auto at = static_cast<std::size_t>(i);
    jobData_.currentLocalToWorldMatrixArray.GetTotalUnmanagedArray()[at] =
        ComposeLocal(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    jobData_.currentPositionArray.GetTotalUnmanagedArray()[at] = t.LocalPosition();
    jobData_.currentRotationArray.GetTotalUnmanagedArray()[at] = t.LocalRotation();
    jobData_.currentScaleArray.GetTotalUnmanagedArray()[at] = t.LocalScale();
  });

  DisposeTransformAccess();
  // Brought to full size before the jobs are made, because they keep pointers to its elements and
  // growing it later would leave those dangling.
  transformAccess_.resize(scalableBoneDepthLists.size());
  for (int d = 0, flat = 0; d < MaxDepth(); ++d) {
    BoneTransformAccess& access = transformAccess_[static_cast<std::size_t>(d)];
    const int length = static_cast<int>(scalableBoneDepthLists[static_cast<std::size_t>(d)].size());
    for (int j = 0; j < length; ++j, ++flat) {
      ScalableBone* b = scalableBones[static_cast<std::size_t>(flat)];
      access.transforms.push_back(&b->GetTransform());
      access.bones.push_back(b);
      access.roots.push_back(flatRoots_[static_cast<std::size_t>(flat)]);
    }
    access.feedsChildren.assign(static_cast<std::size_t>(length), 0);
    access.parentInOtherRig.assign(static_cast<std::size_t>(length), 0);
    jobData_.AddSubArray(length);
  }
  // Marks the bones with a valid child one depth down, and the children whose root differs from
  // their parent's. If the parent at index 2 has root 0 and its child has root 1, feedsChildren[2]
  // of the upper depth and the child's parentInOtherRig both become 1.
  for (int d = 1; d < MaxDepth(); ++d)
    for (auto& r : scalableBoneDepthLists[static_cast<std::size_t>(d)])
      if (ScalableBone* b = r.TryGet(); parentValid[static_cast<std::size_t>(b->totalIndex)]) {
        BoneTransformAccess& up = transformAccess_[static_cast<std::size_t>(d - 1)];
        const auto p = static_cast<std::size_t>(b->parentIndex);
        up.feedsChildren[p] = 1;
        transformAccess_[static_cast<std::size_t>(d)]
            .parentInOtherRig[static_cast<std::size_t>(b->index)] =
            up.roots[p] != flatRoots_[static_cast<std::size_t>(b->totalIndex)];
      }
  // Depth 0 has nothing above it, so its copy job gets empty spans and a null pointer; RunJobs
  // does not execute it.
  for (int d = 0; d < MaxDepth(); ++d) {
    const auto at = static_cast<std::size_t>(d);
    copyJobs_.push_back({d > 0 ? jobData_.Depth(d - 1) : ScalableBoneDepthArrays{},
                         jobData_.Depth(d), d > 0 ? &transformAccess_[at - 1] : nullptr,
                         &transformAccess_[at], &roots_});
    updateJobs_.push_back({jobData_.Depth(d), &transformAccess_[at], &roots_});
    simpleJobs_.push_back({jobData_.Depth(d), &transformAccess_[at], &roots_});
  }
  transformAccessExists_ = true;
  // Cleared last because DisposeTransformAccess above sets it; a throw in between leaves it set,
  // and the next frame rebuilds.
  dirty = false;
}

// Takes each root's placement once for the frame. The loop goes on past a lost root, and entries
// without a root object stay as they are.
bool ScalableBoneJobManager::RefreshRoots() {
  bool alive = true;
  for (RootSpace& r : roots_) {
    if (!r.object) continue;
    if (r.ref.TryGet() != r.object) {
      alive = false;
      continue;
    }
    r = TakeRootSpace(r.object);
  }
  return alive;
}

// A mismatch does not stop the frame: RunJobs leaves out the sync and works with the values the
// arrays already hold.
bool ScalableBoneJobManager::Synced() const {
  if (jobData_.Length() == BoneCount()) return true;
  engine::log::Error("scalableBoneJobData.Length != scalableBones.Count");
  return false;
}

// Each bone's sync (the values game code may change) runs in its own depth's loop, just before
// its update: it touches only that bone and its element, like the update.
void ScalableBoneJobManager::RunJobs(bool sync) {
  // Depths run strictly one after another, so the copy step finds the parents' depth finished.
  // `start` is the flat index of the depth's first bone: 0, 1, 4 for sizes 1, 3, 2.
  for (int d = 0, start = 0; d < static_cast<int>(transformAccess_.size()); ++d) {
    const auto at = static_cast<std::size_t>(d);
    const BoneTransformAccess& access = transformAccess_[at];
    const int n = static_cast<int>(access.transforms.size());
    const CopyParentDataAll& copy = copyJobs_[at];
    auto prepare = [&](int i) {
      if (sync)
        jobData_.SyncScalableBoneDynamicData(*access.bones[static_cast<std::size_t>(i)], start + i);
      if (d > 0) copy.Execute(i);
    };
    if (useTwoPhaseJobs) {
      const CalculateAllJob calculate{updateJobs_[at]};
      const WriteTransformJob write{updateJobs_[at]};
      ForEach(n, [&](int i) {
        prepare(i);
        calculate.Execute(i);
      });
      // Starts only when the whole depth is calculated, so no calculation of this depth overlaps
      // with its transform writes.
      ForEach(n, [&](int i) { write.Execute(i); });
    } else if (fastMode) {
      const ScalableBoneUpdateSimpleJob& job = simpleJobs_[at];
      ForEach(n, [&](int i) {
        prepare(i);
        job.Execute(i);
      });
    } else {
      const ScalableBoneUpdateJob& job = updateJobs_[at];
      // Each step covers the whole chunk before the next one begins. That gives the same order per
      // bone, as a valid parent is always one depth up and never in the same chunk.
      ForEachRange(n, [&](int begin, int end) {
        if (sync) jobData_.SyncRange(access.bones.data() + begin, start + begin, end - begin);
        if (d > 0) copy.ExecuteRange(begin, end);
        job.ExecuteRange(begin, end);
      });
    }
    start += n;
  }
}
