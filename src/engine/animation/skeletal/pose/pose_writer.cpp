/*
 * Matches a skeleton's joints to scene objects by name, then copies poses onto them. Bind decides
 * per joint whether the local or the model-space placement fits the object's place in the
 * hierarchy, and Write follows that stored choice each time, so a hierarchy changed afterwards
 * needs a new Bind.
 */
#include "engine/animation/skeletal/pose/pose_writer.h"

#include <unordered_map>

#include "engine/animation/skeletal/pose/skeleton.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Collect(const SceneObject& o, std::unordered_map<std::string_view, SceneObject*>& byName) {
  for (SceneObject* child : o.Children()) {
    if (child->IsDestroying()) continue;
    // emplace keeps an existing entry, so the first object of a name wins. An object being
    // destroyed is skipped together with its whole subtree.
    byName.emplace(child->Name(), child);
    Collect(*child, byName);
  }
}

}  // namespace

void PoseTargets::Bind(const SceneObject& rig, const Skeleton& skeleton) {
  Clear();
  std::unordered_map<std::string_view, SceneObject*> byName;
  Collect(rig, byName);
  std::vector<SceneObject*> bones(skeleton.Size(), nullptr);
  const SceneObject* frame = nullptr;
  bool framed = false;
  for (std::size_t j = 0; j < skeleton.Size(); ++j) {
    const auto it = byName.find(skeleton.Name(j));
    if (it == byName.end()) continue;
    SceneObject* bone = it->second;
    // The first joint found defines the frame by its own parent, so it passes the test below even
    // when its logical parent has no object; it is then bound flat.
    if (!framed) frame = bone->Parent(), framed = true;
    const int p = skeleton.Parents()[j];
    const SceneObject* logical = p < 0 ? nullptr : bones[static_cast<std::size_t>(p)];
    bool flat = false;
    if (p >= 0 && (!logical || bone->Parent() != logical)) {
      if (bone->Parent() != frame) {
        log::Warn("{}: bone \"{}\" is under neither its parent bone nor the rig's frame; it is not animated",
                  rig.DebugPath(), skeleton.Name(j));
        // Leaves bones[j] null, so joints below this one find no logical parent object and bind
        // only if they sit directly under the frame.
        continue;
      }
      flat = true;
    }
    bones[j] = bone;
    targets_.push_back({bone, static_cast<std::int16_t>(j), flat});
    flat_ = flat_ || flat;
  }
}

SceneObject* PoseTargets::BoneOf(int joint) const {
  for (const Target& t : targets_)
    if (t.joint == joint) return t.bone.TryGet();
  return nullptr;
}

void PoseTargets::Write(std::span<const JointPose> local, std::span<const JointPose> model) const {
  for (const Target& t : targets_) {
    SceneObject* bone = t.bone.TryGet();
    // The reference yields null once the object is gone; the other targets are still written.
    if (!bone) continue;
    const JointPose& pose = (t.flat ? model : local)[static_cast<std::size_t>(t.joint)];
    Transform& transform = bone->GetTransform();
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
  }
}

}  // namespace engine
