#pragma once
// ScalableBoneJobManager: the scene's one updater of the multi-threaded rigs. It holds every
// registered bone of every rig by depth and, each late frame (as an engine late system, after
// every OnLateFrame hook, so after the rigs registered and the animated pose was copied over),
// brings each enabled bone back into its place relative to its parent:
//   rebuild when dirty (bone set changed) -> for each depth in order, one parallel loop over its
//   bones (sync the values game code may change, copy from the parent, update).
// The main thread waits for every depth, so no job outlives the late frame and game code never
// sees a half-updated rig. A depth of up to kPlainLoopGrains * grainSize bones runs as a plain
// loop on the calling thread (handing it to the workers would cost more than it saves).
//
// A registered bone stays a child of the root it had when the job data was built; a rig that
// moves its bones elsewhere calls its manager's Ready(). A root that is freed makes a rebuild.
// A bone counts as having a parent bone only when its parent is itself registered here, one
// depth up; otherwise (destroyed, unregistered, another manager's) it follows nothing.
//
// Instance() returns the recorded manager, else the first in the scenes (inactive too), else
// makes "Scalable Bone Job Manager" (logging that it did). Errors during the late work re-run
// Refresh() (every multi-threaded rig registers again) and propagate. Main thread only; the
// workers touch only the job data and each its own bones and transforms.

#include <vector>

#include "body/bones/scalable_bone_job_data.h"
#include "body/bones/scalable_bone_jobs.h"
#include "engine/engine.h"

class ScalableBone;

class ScalableBoneJobManager : public engine::Component {
 public:
  // Bones per parallel task, and how many tasks' worth a depth needs before it is split: a set
  // of a few hundred bones (a salon's rigs) runs plain; hundreds of rigs run on the workers.
  static constexpr int kDefaultGrainSize = 256;
  static constexpr int kPlainLoopGrains = 4;

  std::vector<std::vector<engine::Ref<ScalableBone>>> scalableBoneDepthLists;
  std::vector<ScalableBone*> scalableBones;  // flat, depth-major, as of the last rebuild
  bool dirty = true;
  bool sleep = false;            // skip every update
  bool fastMode = false;         // position-only update
  bool useTwoPhaseJobs = false;  // the two-phase form of the full update, for comparison
  int grainSize = kDefaultGrainSize;
  int totalCount = 0;

  static ScalableBoneJobManager* Instance();
  static bool IsExist() { return Live() != nullptr; }
  static bool IsInitilized() { return IsExist() || Instance() != nullptr; }
  // The recorded manager, never making one.
  static ScalableBoneJobManager* Live();

  int BoneCount() const { return static_cast<int>(scalableBones.size()); }
  int MaxDepth() const { return static_cast<int>(scalableBoneDepthLists.size()); }
  void RegisterScalableBones(const std::vector<engine::Ref<ScalableBone>>& bones, int depth);
  void UnregisterScalableBone(ScalableBone& bone);
  // Every multi-threaded rig in the scenes registers again.
  void Refresh();

  // The late work: nothing when sleeping or without bones; else UpdateEachFrame.
  void LateFrame();
  // Rebuild when dirty, sync, run the jobs of every depth and wait for them.
  void UpdateEachFrame();
  void DisposeTransformAccess();
  // Copies the job side's relative rotations back into the bones.
  void SyncRelativeRotation();
  const ScalableBoneJobData& JobData() const { return jobData_; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Rebuild();
  // false when a root has been freed.
  bool RefreshRoots();
  // Whether the job data is in step with the flat list (logs when not).
  bool Synced() const;
  void RunJobs(bool sync);
  template <class F>
  void ForEach(int count, F&& f) const;
  template <class F>
  void ForEachRange(int count, F&& f) const;  // f(begin, end) over pieces of [0, count)

  ScalableBoneJobData jobData_;
  std::vector<BoneTransformAccess> transformAccess_;  // per depth
  std::vector<RootSpace> roots_;
  std::vector<CopyParentDataAll> copyJobs_;        // per depth (depth 0's is unused)
  std::vector<ScalableBoneUpdateJob> updateJobs_;  // per depth
  std::vector<ScalableBoneUpdateSimpleJob> simpleJobs_;
  std::vector<int> flatRoots_;  // each flat bone's root
  bool transformAccessExists_ = false;
  engine::Engine::SystemId system_{};
  bool hasSystem_ = false;
  static inline engine::Ref<ScalableBoneJobManager> record_;
};
