#pragma once
// BoneAction: a multicast action of the single-threaded path: one step (UpdateAll,
// BeforeUpdateBone, ...) bound to a list of bones, run in list order. Entries of bones that have
// been freed are skipped. Main thread only.

#include <algorithm>
#include <vector>

#include "body/bones/scalable_bone.h"

class BoneAction {
 public:
  using Step = void (ScalableBone::*)();
  explicit BoneAction(Step step) : step_(step) {}

  void Add(ScalableBone& bone) { bones_.emplace_back(bone); }
  // Removes every entry of the bone.
  void Remove(const ScalableBone& bone) {
    std::erase_if(bones_, [&](const engine::Ref<ScalableBone>& r) { return r.TryGet() == &bone; });
  }
  void Clear() { bones_.clear(); }
  int Count() const { return static_cast<int>(bones_.size()); }

  void Invoke() const {
    for (const auto& r : bones_)
      if (ScalableBone* b = r.TryGet()) (b->*step_)();
  }

 private:
  Step step_;
  std::vector<engine::Ref<ScalableBone>> bones_;
};
