#pragma once
// ModifyOffset: the legs' sideways offset, one per character. As the thigh slider passes 0.5
// toward 1, the thigh bones are pushed out and the calves back in by up to `_offset` (left
// thigh +t, left calf -t, right thigh -t, right calf +t with `_direct`; each sign reversed
// without), through the scalable bones' position offsets along `_axis` of the parent's space,
// each smoothed over frames at `_lerpSpeed` (progress per second). Values below 0.5 leave the
// offsets where they are.
//
// A new value starts new smoothing routines without stopping those already running for the same
// bone, so a bone ends at the target of the routine that ends last. Routines end with this
// component; one whose bone is gone ends at once. Main thread only.

#include <vector>

#include "body/bones/scalable_bone.h"
#include "body/modify/gender_modify_path_references.h"

class ModifyOffset : public engine::Component {
 public:
  engine::Ref<ModifyPath> _leftThigh, _leftCalf, _rightThigh, _rightCalf;
  bool _direct = true;
  float _offset = 0;     // reached at slider value 1
  float _lerpSpeed = 1;  // progress per second
  int _axis = 2;         // the axis of the parent's space that is sideways for the rig (0 x, 2 z)
  float _targetOffset = 0;
  engine::Ref<GenderModifyPathReferences> _modifyPathReferences;
  // One per bone of the matching path, in the path's order (empty where a bone has none).
  std::vector<engine::Ref<ScalableBone>> _leftThighBones, _leftCalfBones, _rightThighBones,
      _rightCalfBones;

  // Binds the four leg paths' bones of that rig.
  void GetInfo(GenderModifyPathReferences& references);
  void OnValueChange(float value);

 private:
  engine::Routine Smooth(engine::Ref<ScalableBone> bone, float target);
};
