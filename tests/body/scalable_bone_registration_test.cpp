// Which bones a rig and the job manager hold, and what changes of the bone set do.
#include "body/bone_rig_fixture.h"
#include "engine/core/log.h"

namespace {

using BoneRegistration = BoneRigTest;

TEST_F(BoneRegistration, JobManagerIsMadeOnceOnDemandAndLogsIt) {
  engine::log::Capture log;
  Chain(true, "One");
  Chain(true, "Two");
  std::vector<ScalableBoneJobManager*> all;
  W().FindAll(all, true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->Owner().Name(), "Scalable Bone Job Manager");
  EXPECT_EQ(log.Count("automatically created the Scalable Bone Job Manager."), 1u);
  Frames(1);
  EXPECT_EQ(all[0]->BoneCount(), 6);
  EXPECT_EQ(all[0]->MaxDepth(), 3);
}

TEST_F(BoneRegistration, OnlyBonesDirectlyUnderRootCountAndATopBoneHasDepthZero) {
  FlatRig rig = Chain(true);
  W().CreateObject("Mesh", rig.root);  // no bone on it
  auto& stray = W().CreateObject("Deep", rig.bones[2]);
  stray.AddComponent<ScalableBone>();  // a bone, but not a child of root
  rig.manager->Ready();
  const auto lists = rig.manager->ScalaboneBoneDepthLists();
  ASSERT_EQ(lists.size(), 3u);
  for (const auto& list : lists) EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(Bone(rig, 0).Depth(), 0) << "its parent, root, has no bone";
  EXPECT_FALSE(stray.GetComponent<ScalableBone>()->IsRegistered());
}

TEST_F(BoneRegistration, SwitchingModeTakesEffectInTheNextLateFrame) {
  FlatRig rig = Chain(true);
  Frames(1);
  rig.manager->multiThreadedMode = false;
  T(rig, 0).SetLocalScale(glm::vec3(2));
  Frames(1);
  EXPECT_FALSE(Bone(rig, 1).IsRegistered());
  EXPECT_EQ(rig.manager->updateAll.Count(), 3);
  ExpectNear(T(rig, 1).Position(),
             Followed(Bone(rig, 1)));  // by the single-threaded path, this frame
  rig.manager->multiThreadedMode = true;
  Frames(1);
  EXPECT_TRUE(Bone(rig, 1).IsRegistered());
  EXPECT_EQ(rig.manager->updateAll.Count(), 0);
}

TEST_F(BoneRegistration, DestroyingOneBoneRebuildsTheJobDataInTheNextLateFrame) {
  FlatRig rig = Chain(true);
  Frames(1);
  auto* jobs = ScalableBoneJobManager::Live();
  engine::Destroy(rig.bones[2]);
  Frames(1);  // destruction at the end of this frame
  EXPECT_TRUE(jobs->dirty);
  Frames(1);
  EXPECT_FALSE(jobs->dirty);
  EXPECT_EQ(jobs->BoneCount(), 2);
  EXPECT_EQ(jobs->JobData().Length(), 2);
}

TEST_F(BoneRegistration, BoneFreedWithoutItsHooksStillLeavesTheJobManager) {
  FlatRig rig = Chain(true);
  Frames(1);
  // A hidden bone never gets its hooks; it is registered all the same when the rig refreshes.
  auto& hidden = W().CreateObject("Hidden", rig.root);
  hidden.SetActive(false);
  hidden.AddComponent<ScalableBone>().SetParent(rig.bones[0]);
  rig.manager->Ready();
  Frames(1);
  EXPECT_EQ(ScalableBoneJobManager::Live()->BoneCount(), 4);
  engine::Destroy(hidden);
  Frames(2);
  EXPECT_EQ(ScalableBoneJobManager::Live()->BoneCount(), 3);
}

TEST_F(BoneRegistration, LoopOfParentsIsReportedAndCountsAsDepthZero) {
  FlatRig rig = Chain(true);
  ScalableBone& a = Bone(rig, 0);
  a.SetParent(rig.bones[2]);  // A -> C -> B -> A
  engine::log::Capture log;
  rig.manager->Ready();
  EXPECT_TRUE(log.Contains("form a loop"));
  EXPECT_EQ(a.Depth(), 0);
  Frames(2);  // and the jobs still run
}

// A parent that is not registered with the job manager (here: a bone of a single-threaded
// rig) must not be looked up by its stale index, which would make the bone follow whichever
// registered bone sits at that index one depth up.
TEST_F(BoneRegistration, ParentThatIsNotRegisteredCountsAsNoParent) {
  FlatRig single = Chain(false, "Single");
  auto& other = W().CreateObject("Other");
  FlatRig jobs =
      BuildFlatRig(other, {{"P", "", {5, 0, 0}}, {"Q", "P", {5, 1, 0}}, {"X", "", {9, 9, 9}}});
  ScalableBone& x = Bone(jobs, 2);
  x.SetParent(single.bones[1]);  // B: depth 1 in its own rig, so X sits at depth 2, beside nothing
  x.initialized = false;
  x.Initialize();
  jobs.manager->Ready();
  Frames(2);
  EXPECT_EQ(x.Depth(), 2);
  const glm::vec3 at = T(jobs, 2).Position();
  T(jobs, 0).SetLocalPosition({5, 3, 0});  // Q, the bone at X's stale index, moves
  T(single, 1).SetLocalScale(glm::vec3(2));
  Frames(2);
  ExpectNear(T(jobs, 1).Position(), Followed(Bone(jobs, 1)));
  ExpectNear(T(jobs, 2).Position(), at);
  EXPECT_FALSE(ScalableBoneJobManager::Live()
                   ->JobData()
                   .hasParentArray.GetTotalUnmanagedArray()[x.totalIndex]);
}

}  // namespace
