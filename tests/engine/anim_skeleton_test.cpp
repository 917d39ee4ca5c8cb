// Skeletons: parents first whatever the input order, refused inputs, and skeletons read from a
// glTF skin (nested, or flat with a layout giving the real parents) and from the joint table.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/animation/skeletal/pose/skeleton_sources.h"
#include "engine/render/model.h"

using namespace engine;

namespace {

// glm's four-number quaternion constructor takes w first, so this is the identity: no turn.
const glm::quat kId(1, 0, 0, 0);

// Looks the joint up by name and compares its parent and its parent-relative rest. An empty
// `parent` stands for a top joint, whose parent index is negative. The ASSERT leaves only this
// helper, so the calling test carries on with its next joint.
void ExpectRest(const Skeleton& s, const char* joint, const char* parent, glm::vec3 position, glm::quat rotation) {
  const int j = s.Find(joint);
  ASSERT_GE(j, 0) << joint;
  const int p = s.Parents()[static_cast<std::size_t>(j)];
  EXPECT_EQ(p < 0 ? std::string() : s.Name(static_cast<std::size_t>(p)), parent) << joint;
  EXPECT_LT(glm::length(s.Rest()[static_cast<std::size_t>(j)].position - position), 1e-5f) << joint;
  EXPECT_LT(AnimTest::Degrees(s.Rest()[static_cast<std::size_t>(j)].rotation, rotation), 0.01f) << joint;
}

TEST(AnimSkeleton, JointsComeParentsFirstAndBadInputIsRefusedByName) {
  // The children come first on purpose. Hand waits for Arm and Arm for Chest, so Chest and Leg
  // take places 0 and 1, then Arm 2 and Hand 3.
  const Skeleton s = MakeSkeleton({{"Hand", "Arm", {}}, {"Arm", "Chest", {}}, {"Chest", "", {}}, {"Leg", "", {}}});
  ASSERT_EQ(s.Size(), 4u);
  // A top joint's -1 passes too, even at index 0. Code that walks the joints once from the front
  // relies on this order.
  for (std::size_t j = 0; j < s.Size(); ++j) EXPECT_LT(s.Parents()[j], static_cast<int>(j)) << s.Name(j);
  EXPECT_EQ(s.Name(0), "Chest");  // the given order among joints that can be placed
  EXPECT_EQ(s.Name(1), "Leg");
  struct Case {
    std::vector<JointDesc> joints;
    const char* says;
  };
  // In the third case C is a sound top joint, so the loop of A and B has to be found although part
  // of the input can be placed.
  const Case cases[] = {
      {{{"A", "", {}}, {"A", "", {}}}, "joint \"A\" is named twice"},
      {{{"A", "Nope", {}}}, "joint \"A\": its parent \"Nope\" is not a joint"},
      {{{"A", "B", {}}, {"B", "A", {}}, {"C", "", {}}}, "joint \"A\" sits on or below a loop"},
      {{{"", "", {}}}, "joint 0 has no name"},
  };
  for (const Case& c : cases) {
    try {
      MakeSkeleton(c.joints);
      // Reached only when nothing was thrown; without it an accepted bad input would pass
      // unnoticed.
      ADD_FAILURE() << c.says;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(AnimSkeleton, FromANestedSkinTheParentsAreTheNearestJointAncestors) {
  Model m;
  m.name = "Doll";
  const glm::quat turn = QuatFromEuler({0, 0, 30});
  // The Armature is turned by 90 degrees but is no joint, and the rest expected of Hips below does
  // not include that turn.
  m.nodes = {{"Armature", -1, {1, 3}, {0, 0, 0}, QuatFromEuler({0, 90, 0})},
             {"Hips", 0, {2}, {0, 1, 0}, kId},
             {"Spine", 1, {4}, {0, 0.2f, 0}, turn},
             {"Mesh", 0, {}, {0, 0, 0}, kId},
             {"Helper", 2, {5}, {0, 0.1f, 0}, kId},
             {"Head", 4, {}, {0, 0.3f, 0}, kId}};
  // Joints are node indices: Hips, Spine and Head. Helper, node 4, is left out although it sits
  // between two joints.
  m.skins = {{"skin", {1, 2, 5}, {}}};
  const Skeleton s = SkeletonFromModel(m, 0);
  ASSERT_EQ(s.Size(), 3u);
  ExpectRest(s, "Hips", "", {0, 1, 0}, kId);  // a top joint keeps its own placement
  ExpectRest(s, "Spine", "Hips", {0, 0.2f, 0}, turn);
  // Helper's 0.1 and Head's own 0.3 add up to 0.4 under Spine.
  ExpectRest(s, "Head", "Spine", {0, 0.4f, 0}, kId);  // through the helper node
  EXPECT_THROW(SkeletonFromModel(m, 1), std::invalid_argument);
}

TEST(AnimSkeleton, FromAFlatSkinALayoutGivesTheRealParents) {
  Model m;
  const glm::quat turn = QuatFromEuler({20, 0, 0});
  m.nodes = {{"root", -1, {1, 2, 3}, {0, 0, 0}, kId},
             {"Hips", 0, {}, {0, 1, 0}, kId},
             {"Spine", 0, {}, {0, 1.2f, 0}, turn},
             {"Head", 0, {}, {0, 1.5f, 0}, turn}};
  // The skin lists its joints child first, so the result cannot lean on the skin's order.
  m.skins = {{"skin", {3, 2, 1}, {}}};
  const Skeleton layout = MakeSkeleton({{"Hips", "", {}}, {"Spine", "Hips", {}}, {"Head", "Spine", {}}});
  const Skeleton s = SkeletonFromModel(m, 0, &layout);
  ExpectRest(s, "Hips", "", {0, 1, 0}, kId);
  ExpectRest(s, "Spine", "Hips", {0, 0.2f, 0}, turn);
  // Head is 1.5 - 1.2 = 0.3 above Spine in the model, but the rest is told in Spine's turned
  // frame, so the offset is turned back by Spine's rotation. Both bones have the same turn, which
  // leaves none between them.
  ExpectRest(s, "Head", "Spine", glm::conjugate(turn) * glm::vec3(0, 0.3f, 0), kId);
  // Without the layout the flat bones are all top joints.
  EXPECT_EQ(SkeletonFromModel(m, 0).Parents()[1], -1);
}

TEST(AnimSkeleton, FromTheJointTableRestsAreOffsetsFromTheParentJoint) {
  const Skeleton s = SkeletonFromJson(R"({"bones": [
      {"name": "Spine", "parent": "Hips", "at": [0, 1.1, 0]},
      {"name": "Hips", "parent": "", "at": [0, 0.98, 0]}]})",
                                      "skeleton.json");
  ExpectRest(s, "Hips", "", {0, 0.98f, 0}, kId);
  // The table gives model-space heights, so Spine's rest is 1.1 - 0.98 = 0.12 above Hips, though
  // Spine is listed before its parent.
  ExpectRest(s, "Spine", "Hips", {0, 0.12f, 0}, kId);
  EXPECT_THROW(SkeletonFromJson(R"({"bones": [{"name": "A", "parent": "B", "at": [0, 0, 0]}]})", "skeleton.json"),
               std::invalid_argument);
  try {
    // Two numbers where a position needs three; the error has to give the file, the index and the
    // field.
    SkeletonFromJson(R"({"bones": [{"name": "A", "at": [0, 0]}]})", "skeleton.json");
    ADD_FAILURE();
  } catch (const json::Error& e) {
    EXPECT_NE(std::string(e.what()).find("skeleton.json: bones[0].at"), std::string::npos) << e.what();
  }
}

}  // namespace
