/*
 * Turns a slider value into opposite sideways shifts for thighs and calves, eased in by one
 * coroutine per bone. GetInfo must run before OnValueChange has any bones to move, and again when
 * the rig changes, because the bone lists are taken from that rig.
 */
#include "body/modify/modify_offset.h"

#include <algorithm>

namespace {
std::vector<engine::Ref<ScalableBone>> BonesOf(const GenderModifyPathReferences& rig,
                                               const engine::Ref<ModifyPath>& path) {
  std::vector<engine::Ref<ScalableBone>> out;
  if (!path) return out;
  for (const auto& r : rig.ModifyPaths().GetValueByKey(path)) {
    engine::SceneObject* bone = r.TryGet();
    // A missing bone still adds an empty entry, which keeps indices in step with the path's bones.
    out.emplace_back(bone ? bone->GetComponent<ScalableBone>() : nullptr);
  }
  return out;
}
}  // namespace

void ModifyOffset::GetInfo(GenderModifyPathReferences& references) {
  _modifyPathReferences = references;
  _leftThighBones = BonesOf(references, _leftThigh);
  _leftCalfBones = BonesOf(references, _leftCalf);
  _rightThighBones = BonesOf(references, _rightThigh);
  _rightCalfBones = BonesOf(references, _rightCalf);
}

void ModifyOffset::OnValueChange(float value) {
  if (value < 0.5f) return;
  // Maps 0.5 to 0, 0.75 to half of _offset and 1 to all of it.
  _targetOffset = std::clamp(value, 0.f, 1.f) * 2 * _offset - _offset;
  const float t = _direct ? _targetOffset : -_targetOffset;
  const std::pair<const std::vector<engine::Ref<ScalableBone>>*, float> legs[] = {
      {&_leftThighBones, t}, {&_leftCalfBones, -t}, {&_rightThighBones, -t}, {&_rightCalfBones, t}};
  for (const auto& [bones, target] : legs)
    for (const auto& bone : *bones)
      if (bone) StartRoutine(Smooth(bone, target));
}

engine::Routine ModifyOffset::Smooth(engine::Ref<ScalableBone> bone, float target) {
  ScalableBone* b = bone.TryGet();
  if (!b) co_return;
  const int axis = std::clamp(_axis, 0, 2);
  const glm::vec3 start = b->positionOffset;
  glm::vec3 end = start;
  end[axis] = target;
  for (float progress = 0;;) {
    // The bone may be destroyed between frames, so it is looked up again after each wait.
    b = bone.TryGet();
    if (!b) co_return;
    if (progress >= 1) {
      b->positionOffset = end;
      co_return;
    }
    // Writes the whole vector, so changes made meanwhile to the other two axes are overwritten
    // with their starting values.
    b->positionOffset = glm::mix(start, end, std::clamp(progress, 0.f, 1.f));
    progress += engine::Time().Delta() * _lerpSpeed;
    co_await engine::NextFrame{};
  }
}
