/*
 * Makes a small skeleton, clips and graphs in memory, and scene objects posed at the skeleton's
 * rest. A test makes a rig from a skeleton first, then puts an animator on it, which gets an equal
 * skeleton of its own. Bones are named after the joints, which is how a test finds them again.
 */
#include "anim_fixture.h"

#include <stdexcept>

#include "engine/animation/skeletal/pose/pose_ops.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

using namespace engine;

std::shared_ptr<const Skeleton> AnimTest::TestSkeleton() {
  const glm::quat id(1, 0, 0, 0);
  return std::make_shared<const Skeleton>(MakeSkeleton({
      {"Hips", "", {id, {0, 1, 0}}},
      {"Spine", "Hips", {id, {0, 0.2f, 0}}},
      {"Head", "Spine", {id, {0, 0.4f, 0}}},
      {"UpperLeg_L", "Hips", {QuatFromEuler({0, 0, 10}), {0.1f, -0.05f, 0}}},
      {"LowerLeg_L", "UpperLeg_L", {id, {0, -0.45f, 0}}},
      {"UpperLeg_R", "Hips", {id, {-0.1f, -0.05f, 0}}},
  }));
}

std::shared_ptr<const Clip> AnimTest::ClipOf(std::string_view text, const std::string& file) {
  return std::make_shared<const Clip>(ParseClip(text, file));
}

std::shared_ptr<const AnimGraph> AnimTest::GraphOf(std::string_view json,
                                                   const std::vector<std::shared_ptr<const Clip>>& clips) {
  return ParseAnimGraph(json, "test.graph.json", [&](const std::string& name) {
    for (const auto& c : clips)
      if (c->name == name) return c;
    throw std::runtime_error(name + ".clip: no such file");
  });
}

std::shared_ptr<const AnimGraph> AnimTest::OneClipGraph(const std::shared_ptr<const Clip>& clip) {
  // The name goes into the JSON as it stands, so it must hold no quote or backslash; GraphOf then
  // finds the clip by it.
  return GraphOf(R"({"states": [{"name": "Play", "clip": ")" + clip->name + R"("}]})", {clip});
}

SceneObject& AnimTest::NestedRig(const Skeleton& skeleton, const std::string& name) {
  SceneObject& rig = CreateObject(name);
  std::vector<SceneObject*> made;
  for (std::size_t j = 0; j < skeleton.Size(); ++j) {
    const int p = skeleton.Parents()[j];
    // A parent must come before its children in the skeleton, since made holds only the bones
    // before j.
    SceneObject& bone = CreateObject(skeleton.Name(j), p < 0 ? &rig : made[static_cast<std::size_t>(p)]);
    bone.GetTransform().SetLocalPosition(skeleton.Rest()[j].position);
    bone.GetTransform().SetLocalRotation(skeleton.Rest()[j].rotation);
    made.push_back(&bone);
  }
  return rig;
}

SceneObject& AnimTest::FlatRig(const Skeleton& skeleton, const std::string& name) {
  SceneObject& rig = CreateObject(name);
  SceneObject& root = CreateObject("root", &rig);
  std::vector<JointPose> model(skeleton.Size());
  // No nesting adds up the offsets here, so each bone needs its full rest: Head gets y = 1 + 0.2 +
  // 0.4 = 1.6 on the test skeleton.
  RestModelPose(skeleton, model);
  for (std::size_t j = 0; j < skeleton.Size(); ++j) {
    SceneObject& bone = CreateObject(skeleton.Name(j), &root);
    bone.GetTransform().SetLocalPosition(model[j].position);
    bone.GetTransform().SetLocalRotation(model[j].rotation);
  }
  return rig;
}

Animator& AnimTest::AnimatorOn(SceneObject& rig, std::shared_ptr<const AnimGraph> graph) {
  auto& animator = rig.AddComponent<Animator>();
  animator.SetSkeleton(TestSkeleton());
  animator.SetController(std::move(graph));
  return animator;
}

SceneObject& AnimTest::Bone(SceneObject& rig, std::string_view name) {
  std::vector<SceneObject*> todo{&rig};
  while (!todo.empty()) {
    SceneObject* o = todo.back();
    todo.pop_back();
    if (o != &rig && o->Name() == name) return *o;
    for (SceneObject* c : o->Children()) todo.push_back(c);
  }
  throw std::logic_error("no bone " + std::string(name));
}

float AnimTest::Degrees(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence the abs; the min keeps rounding above 1 from making acos
  // return NaN. A quarter turn against the identity gives d = 0.707, so 2 * 45 = 90 degrees. The
  // direction is lost: -30 reads as 30.
  const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2 * std::acos(d));
}
