#pragma once
// The doll's clips and graphs as the game bakes them, played on a mannequin: a baked rig's
// skeleton as nested bone objects, each bone dressed in rigid capsules and ellipsoids taken from
// the female rig's body (on the male rig too), so that clips can be measured and judged on
// simple shapes. Header-only: the clip checks (no GL) and the drawn contact sheets (GL) use it.
//
// Frames: the rigs are made in glTF's frame (face along +z, left on +x), and the engine loads
// them with z mirrored, so a loaded rig, and every clip, faces -z. Shapes are listed as the rig
// recipe gives them and turned into the loaded frame by AllShapes. A bone carries its shapes
// rigidly (rest rotations are identity, so a point's place under its bone is the point less the
// bone's rest joint).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/animation/skeletal/pose/skeleton.h"
#include "engine/animation/skeletal/pose/skeleton_sources.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/render/model.h"
#include "engine/render/render_loaders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace doll {

// The baked content: the tests live in the build folder's bin/, the content beside it.
inline std::filesystem::path BakedContent() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string() + " (build the content target)");
  return {std::istreambuf_iterator<char>(in), {}};
}

// Points `store` at the baked content, with the model and animation loaders.
inline void UseBakedContent(engine::AssetStore& store) {
  store.SetRoot(BakedContent());
  engine::RegisterRenderLoaders(store);
  engine::RegisterAnimationLoaders(store);
}

// The skeleton of the baked rig `name` ("Female", "Male"); throws when it cannot be loaded.
inline std::shared_ptr<const engine::Skeleton> RigSkeleton(engine::AssetStore& store,
                                                           const std::string& name) {
  auto handle = store.LoadAsync<engine::Model>("models/rigs/" + name);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AssetStatus::Succeeded)
    throw std::runtime_error("rig " + name + ": " + handle.Error());
  return std::make_shared<const engine::Skeleton>(engine::SkeletonFromModel(*handle.Result(), 0));
}

// The names of every baked clip, sorted.
inline std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(BakedContent() / "clips"))
    if (f.path().extension() == ".clip") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

enum class Tint { Skin, Top, Bottom, Left, Right, Face };

struct Shape {
  std::string bone;
  bool capsule;        // else an ellipsoid
  glm::vec3 a, b;      // capsule: the two end centres; ellipsoid: centre, radii
  float ra, rb;        // capsule: the end radii
  float turnZ;         // ellipsoid: degrees about z
  Tint tint;
};

// The body of the female rig, split at the joints, in the recipe's frame: the left side and the
// middle. AllShapes adds the right side and turns them all into the loaded frame.
inline const std::vector<Shape>& LeftAndMiddleShapes() {
  static const std::vector<Shape> shapes = {
      {"Head", false, {0, 1.77f, 0}, {.2f, .2f, .19f}, 0, 0, 0, Tint::Skin},
      {"Head", false, {0, 1.66f, .045f}, {.125f, .105f, .125f}, 0, 0, 0, Tint::Skin},
      {"Head", false, {0, 1.69f, .165f}, {.022f, .022f, .022f}, 0, 0, 0, Tint::Face},          // nose
      {"Head", false, {.07f, 1.76f, .16f}, {.024f, .03f, .02f}, 0, 0, 0, Tint::Face},         // eye
      {"Head", false, {0, 1.93f, -.1f}, {.11f, .09f, .1f}, 0, 0, 0, Tint::Bottom},          // a bun
      {"Neck", true, {0, 1.43f, -.01f}, {0, 1.6f, 0}, .044f, .04f, 0, Tint::Skin},
      {"Chest", false, {0, 1.32f, -.005f}, {.135f, .13f, .092f}, 0, 0, 0, Tint::Top},
      {"Chest", false, {.048f, 1.3f, .04f}, {.05f, .045f, .04f}, 0, 0, 0, Tint::Top},
      {"Spine", false, {0, 1.16f, 0}, {.1f, .14f, .08f}, 0, 0, 0, Tint::Top},
      {"Hips", false, {0, 1.0f, -.005f}, {.148f, .11f, .105f}, 0, 0, 0, Tint::Bottom},
      {"Shoulder_L", true, {.1f, 1.39f, -.01f}, {.155f, 1.4f, -.01f}, .05f, .046f, 0, Tint::Top},
      {"UpperArm_L", true, {.155f, 1.4f, -.01f}, {.329f, 1.226f, -.02f}, .046f, .034f, 0, Tint::Left},
      {"LowerArm_L", true, {.329f, 1.226f, -.02f}, {.485f, 1.07f, 0}, .034f, .025f, 0, Tint::Left},
      {"Hand_L", false, {.512f, 1.043f, .004f}, {.05f, .019f, .034f}, -45, 0, 0, Tint::Skin},
      {"Hand_L", true, {.5f, 1.06f, .03f}, {.528f, 1.03f, .05f}, .011f, .009f, 0, Tint::Skin},  // thumb
      {"UpperLeg_L", true, {.082f, .95f, 0}, {.085f, .52f, .01f}, .082f, .048f, 0, Tint::Left},
      {"LowerLeg_L", true, {.085f, .52f, .01f}, {.088f, .42f, -.01f}, .048f, .054f, 0, Tint::Left},
      {"LowerLeg_L", true, {.088f, .42f, -.01f}, {.086f, .1f, -.01f}, .054f, .029f, 0, Tint::Left},
      {"Foot_L", true, {.086f, .085f, -.012f}, {.095f, .034f, .105f}, .032f, .03f, 0, Tint::Skin},
  };
  return shapes;
}

inline std::vector<Shape> AllShapes() {
  std::vector<Shape> all;
  for (Shape s : LeftAndMiddleShapes()) {
    s.a.z = -s.a.z;  // a turn about z reads the same in the mirror
    if (s.capsule) s.b.z = -s.b.z;
    all.push_back(s);
    const bool left = s.bone.size() > 2 && s.bone.substr(s.bone.size() - 2) == "_L";
    const bool offCentre = s.capsule ? (s.a.x != 0 || s.b.x != 0) : s.a.x != 0;
    if (!left && !offCentre) continue;
    if (left) s.bone = s.bone.substr(0, s.bone.size() - 2) + "_R";
    s.a.x = -s.a.x;
    if (s.capsule) s.b.x = -s.b.x;
    s.turnZ = -s.turnZ;
    if (s.tint == Tint::Left) s.tint = Tint::Right;
    all.push_back(s);
  }
  return all;
}

// Whether a world point lies inside a shape as its bone carries it now; `joint` is the bone's
// rest joint.
inline bool Contains(const Shape& shape, const glm::vec3& joint, engine::SceneObject& bone, glm::vec3 world) {
  const glm::vec3 p = bone.GetTransform().InverseTransformPoint(world) + joint;  // in the rest pose
  if (shape.capsule) {
    const glm::vec3 along = shape.b - shape.a;
    const float t = std::clamp(glm::dot(p - shape.a, along) / glm::dot(along, along), 0.f, 1.f);
    const float r = shape.ra + (shape.rb - shape.ra) * t;
    return glm::length(p - (shape.a + along * t)) < r;
  }
  const glm::vec3 q = glm::inverse(engine::QuatFromEuler({0, 0, shape.turnZ})) * (p - shape.a);
  return glm::length(q / shape.b) < 1;
}

// The lowest point of a shape as its bone carries it now (world height).
inline float Lowest(const Shape& shape, const glm::vec3& joint, engine::SceneObject& bone) {
  const engine::Transform& t = bone.GetTransform();
  if (shape.capsule) return std::min(t.TransformPoint(shape.a - joint).y - shape.ra, t.TransformPoint(shape.b - joint).y - shape.rb);
  const glm::mat3 turn = glm::mat3_cast(t.Rotation() * engine::QuatFromEuler({0, 0, shape.turnZ}));
  const glm::vec3 row(turn[0][1] * shape.b.x, turn[1][1] * shape.b.y, turn[2][1] * shape.b.z);  // y of each scaled axis
  return t.TransformPoint(shape.a - joint).y - glm::length(row);
}

// Points along a shape's centre line (a capsule's axis, an ellipsoid's centre), as carried now.
inline std::vector<glm::vec3> CentreLine(const Shape& shape, const glm::vec3& joint, engine::SceneObject& bone, int count = 6) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < (shape.capsule ? count : 1); ++i) {
    const glm::vec3 at = shape.capsule ? shape.a + (shape.b - shape.a) * (static_cast<float>(i) / static_cast<float>(count - 1)) : shape.a;
    points.push_back(bone.GetTransform().TransformPoint(at - joint));
  }
  return points;
}

// The sole of a foot: the heel and toe spheres of the foot shape, the lowest point of either
// being the foot's lowest point.
struct Sole {
  glm::vec3 heel, toe;
  float Lowest() const { return std::min(heel.y - kHeel, toe.y - kToe); }
  static constexpr float kHeel = .032f, kToe = .03f;
};

// The skeleton as bone objects under `rig`, each under its logical parent, at rest.
inline std::vector<engine::SceneObject*> MakeBones(engine::SceneObject& rig, const engine::Skeleton& skeleton) {
  std::vector<engine::SceneObject*> bones;
  for (std::size_t j = 0; j < skeleton.Size(); ++j) {
    const int p = skeleton.Parents()[j];
    auto& bone = engine::CreateObject(skeleton.Name(j), p < 0 ? &rig : bones[static_cast<std::size_t>(p)]);
    bone.GetTransform().SetLocalPosition(skeleton.Rest()[j].position);
    bone.GetTransform().SetLocalRotation(skeleton.Rest()[j].rotation);
    bones.push_back(&bone);
  }
  return bones;
}

// The rest position of a joint, in the rig's frame.
inline glm::vec3 RestJoint(const engine::Skeleton& skeleton, const std::string& name) {
  glm::vec3 at(0);
  for (int j = skeleton.Find(name); j >= 0; j = skeleton.Parents()[static_cast<std::size_t>(j)])
    at += skeleton.Rest()[static_cast<std::size_t>(j)].position;
  return at;
}

// The sole of foot "Foot_L" or "Foot_R" as posed now, in world space.
inline Sole SoleOf(const engine::Skeleton& skeleton, engine::SceneObject& foot) {
  const Shape& left = LeftAndMiddleShapes().back();  // the left foot, in the recipe's frame
  const float side = foot.Name() == "Foot_R" ? -1.f : 1.f;
  const glm::vec3 joint = RestJoint(skeleton, foot.Name());
  const auto carried = [&](glm::vec3 p) {
    p.x *= side, p.z = -p.z;
    return foot.GetTransform().TransformPoint(p - joint);
  };
  return {carried(left.a), carried(left.b)};
}

// Where the rig faces: along its toes, level.
inline glm::vec3 Forward(const engine::Skeleton& skeleton) {
  const float toes = RestJoint(skeleton, "Toes_L").z - RestJoint(skeleton, "Foot_L").z;
  return {0, 0, toes > 0 ? 1.f : -1.f};
}

}  // namespace doll
