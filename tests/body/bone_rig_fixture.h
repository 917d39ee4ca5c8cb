#pragma once
// Rigs for the scalable-bone tests: a small chain, random hierarchies whose parents come first,
// and readers that see a bone's classification on either update path.

#include <vector>

#include <glm/gtc/matrix_access.hpp>

#include "body/bones/flat_rig.h"
#include "body/bones/scalable_bone.h"
#include "body/bones/scalable_bone_job_manager.h"
#include "body/bones/scalable_bones_manager.h"
#include "engine/core/random.h"
#include "support/engine_fixture.h"

class BoneRigTest : public EngineTest {
 protected:
  // root > A (top, turned 30 degrees about z) > B > C, one unit apart.
  FlatRig Chain(bool multiThreaded, const char* name = "Doll") {
    auto& doll = W().CreateObject(name);
    const glm::quat turn = glm::angleAxis(glm::radians(30.f), glm::vec3(0, 0, 1));
    return BuildFlatRig(
        doll,
        {{"A", "", {0, 1, 0}, turn}, {"B", "A", {0, 2, 0}, turn}, {"C", "B", {0, 3, 0}, turn}},
        multiThreaded);
  }

  static ScalableBone& Bone(const FlatRig& rig, int i) {
    return *rig.bones[i]->GetComponent<ScalableBone>();
  }
  static engine::Transform& T(const FlatRig& rig, int i) { return rig.bones[i]->GetTransform(); }

  static TypeOfChange TypeOf(ScalableBone& b) {
    if (!b.scalableBonesManager->multiThreadedMode) return b.typeOfChange;
    return ScalableBoneJobManager::Live()
        ->JobData()
        .typeOfChangeArray.GetTotalUnmanagedArray()[b.totalIndex];
  }

  // Where the parent says the bone belongs.
  static glm::vec3 Followed(ScalableBone& b) {
    return b.parent->GetTransform().TransformPoint(b.originalLocalPosition + b.positionOffset);
  }

  // n bones, each parent drawn among the bones before it (or none), at random poses.
  static std::vector<FlatBone> RandomBones(engine::Random& r, int n) {
    std::vector<FlatBone> desc;
    for (int k = 0; k < n; ++k) {
      const int parent = r.Range(-1, k);
      desc.push_back({"b" + std::to_string(k),
                      parent < 0 ? "" : "b" + std::to_string(parent),
                      {r.Range(-1.f, 1.f), r.Range(0.f, 2.f), r.Range(-1.f, 1.f)},
                      RandomRotation(r)});
    }
    return desc;
  }
  static glm::quat RandomRotation(engine::Random& r) {
    return glm::angleAxis(r.Range(-3.f, 3.f), r.OnUnitSphere());
  }
};

inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_LT(glm::length(a - b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                           << b.x << ", " << b.y << ", " << b.z << ")";
}
inline void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
  EXPECT_GT(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 0.99999f);
}
