#pragma once
// Skeletal animation tests: a small skeleton with a turned rest joint, clips and graphs made from
// text, and rigs of it as scene objects, nested or flat under a "root".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/graph/anim_graph_file.h"
#include "engine/animation/skeletal/clip/clip_text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

class AnimTest : public EngineTest {
 public:
  // Hips > Spine > Head, Hips > UpperLeg_L > LowerLeg_L, Hips > UpperLeg_R. UpperLeg_L rests
  // turned 10 degrees about z, so that a turn applied on the wrong side of the rest shows.
  static std::shared_ptr<const engine::Skeleton> TestSkeleton();
  static std::shared_ptr<const engine::Clip> ClipOf(std::string_view text, const std::string& file = "test.clip");
  // A graph from JSON whose clips are looked up by name in `clips`.
  static std::shared_ptr<const engine::AnimGraph> GraphOf(std::string_view json,
                                                          const std::vector<std::shared_ptr<const engine::Clip>>& clips);
  // A graph of one looping state playing `clip`.
  static std::shared_ptr<const engine::AnimGraph> OneClipGraph(const std::shared_ptr<const engine::Clip>& clip);
  static engine::SceneObject& Bone(engine::SceneObject& rig, std::string_view name);
  // The angle between two rotations, in degrees.
  static float Degrees(const glm::quat& a, const glm::quat& b);

 protected:

  // The rig object holding the bones, each under its logical parent.
  engine::SceneObject& NestedRig(const engine::Skeleton& skeleton, const std::string& name = "Rig");
  // The rig object holding "root", which holds every bone side by side at its model-space rest.
  engine::SceneObject& FlatRig(const engine::Skeleton& skeleton, const std::string& name = "Rig");
  // An animator on `rig`, playing `graph` on the test skeleton.
  engine::Animator& AnimatorOn(engine::SceneObject& rig, std::shared_ptr<const engine::AnimGraph> graph);
};
