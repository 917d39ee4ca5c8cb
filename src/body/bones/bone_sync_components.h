#pragma once
// Components beside the scalable bones: pairs of a flat bone and the nested-skeleton bone it
// stands for, copied one way or the other every late frame, and markers without behaviour.
// Main thread only.

#include <vector>

#include "engine/engine.h"

struct TransformPair {
  engine::Ref<engine::SceneObject> decoupledBone;  // of the flat layout
  engine::Ref<engine::SceneObject> coupledBone;    // of the ordinary nested skeleton
};

// Every late frame: each pair's coupled bone takes the decoupled bone's world position and
// rotation (pairs with a missing bone are skipped).
class ReadTransform : public engine::Component {
 public:
  std::vector<TransformPair> bonePair;
  void OnLateFrame() override;
};

// Every late frame: each pair's decoupled bone takes the coupled bone's world position and
// rotation. When enabled with SyncBonePair set, it takes the pairs of a ReadTransform on the same
// object, when that one has any.
class WriteTransform : public engine::Component {
 public:
  bool SyncBonePair = false;
  std::vector<TransformPair> bonePair;
  void OnEnabled() override;
  void OnLateFrame() override;
};

class ProtectChildrenFromScalableBonesManager : public engine::Component {};
class ProtectFamilyFromScalableBonesManager : public engine::Component {};
class ScalableBoneRenderer : public engine::Component {};
