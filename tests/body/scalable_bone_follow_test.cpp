// What one update does to a rig, on both paths (job path true, single-threaded false).
#include "body/bone_rig_fixture.h"

namespace {

// Runs every test on a chain of three bones, A, B and C at indices 0, 1 and 2, where each follows
// the one before. The parameter picks the update path, and the expectations are the same for both.
class BoneFollow : public BoneRigTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    BoneRigTest::SetUp();
    rig = Chain(GetParam());
    Frames(2);  // the first update after building classifies everything as moving
  }
  FlatRig rig;
};

TEST_P(BoneFollow, SettledRigReportsNoChangeAndStaysPut) {
  const glm::vec3 c = T(rig, 2).Position();
  Frames(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TypeOf(Bone(rig, i)), TypeOfChange::None) << i;
  // Three idle frames must not add up to a drift, hence a tighter tolerance than the default.
  ExpectNear(T(rig, 2).Position(), c, 1e-6f);
}

// The offset is measured in the parent's space, so B moves along A's rotated z axis. C has no
// offset of its own: it is classed as moving because its parent moved.
TEST_P(BoneFollow, OffsetAloneMovesTheBoneInItsParentsSpaceAndItsChildFollows) {
  ScalableBone& b = Bone(rig, 1);
  b.positionOffset.z = 0.25f;
  const glm::vec3 cBefore = T(rig, 2).Position();
  Frames(1);
  EXPECT_EQ(TypeOf(b), TypeOfChange::OnlyOffsetChanged);
  EXPECT_EQ(TypeOf(Bone(rig, 2)), TypeOfChange::Moving);
  ExpectNear(T(rig, 1).Position(),
             T(rig, 0).TransformPoint(b.originalLocalPosition + glm::vec3(0, 0, 0.25f)));
  ExpectSameRotation(T(rig, 1).Rotation(), T(rig, 0).Rotation() * b.relativeRotation);
  // A is unscaled, so the offset of 0.25 reaches C at full length, merely turned by A's rotation.
  ExpectNear(T(rig, 2).Position(), cBefore + T(rig, 0).Rotation() * glm::vec3(0, 0, 0.25f));
}

// A parent's scale stretches the distance to its direct child but is not inherited. With A at 1.5,
// A to B grows by half while B to C keeps its length, since B still has scale 1.
TEST_P(BoneFollow, ScaledParentPushesChildrenApartWithoutScalingThem) {
  const float before = glm::distance(T(rig, 0).Position(), T(rig, 1).Position());
  const float grandBefore = glm::distance(T(rig, 1).Position(), T(rig, 2).Position());
  T(rig, 0).SetLocalScale(glm::vec3(1.5f));
  Frames(1);
  EXPECT_NEAR(glm::distance(T(rig, 0).Position(), T(rig, 1).Position()), 1.5f * before, 1e-5f);
  EXPECT_NEAR(glm::distance(T(rig, 1).Position(), T(rig, 2).Position()), grandBefore, 1e-5f)
      << "B itself is unscaled";
  ExpectNear(T(rig, 1).LossyScale(), glm::vec3(1), 1e-6f);
  ExpectNear(T(rig, 2).LossyScale(), glm::vec3(1), 1e-6f);
}

TEST_P(BoneFollow, DraggedBoneStaysWhereItWasPutAndItsChildTurnsWithIt) {
  ScalableBone& b = Bone(rig, 1);
  const glm::vec3 put(0.5f, 2.5f, 0.2f);
  const glm::quat turn = glm::angleAxis(1.f, glm::normalize(glm::vec3(1, 1, 0)));
  // Taken before the drag, because C is expected to keep this rotation relative to B while B
  // turns.
  const glm::quat cRelative = glm::inverse(T(rig, 1).Rotation()) * T(rig, 2).Rotation();
  b.SetPosition(put);
  b.SetRotation(turn);
  Frames(1);
  // The dragged bone and those below it get different classes: B keeps the pose it was given,
  // while C takes both position and rotation from it.
  EXPECT_EQ(TypeOf(b), TypeOfChange::IsBeingDragged);
  EXPECT_EQ(TypeOf(Bone(rig, 2)), TypeOfChange::ParentOrGrandParentIsBeingDragged);
  ExpectNear(T(rig, 1).Position(), put, 1e-5f);
  ExpectSameRotation(T(rig, 1).Rotation(), turn);
  ExpectSameRotation(T(rig, 2).Rotation(), turn * cRelative);
  ExpectNear(T(rig, 2).Position(), Followed(Bone(rig, 2)));

  T(rig, 0).SetLocalScale(glm::vec3(1.2f));  // later changes follow from the new place
  Frames(1);
  // Scaling A up and back makes B follow again. It returns to the dragged place only if the drag
  // replaced the stored relation to A; with the old relation it would go to its former place.
  T(rig, 0).SetLocalScale(glm::vec3(1));
  Frames(2);
  ExpectNear(T(rig, 1).Position(), put, 1e-5f);
  if (GetParam()) {  // the new relation survives a rebuild of the job data
    // Marks the job data for rebuilding. The single-threaded path has no such data, hence the
    // condition.
    ScalableBoneJobManager::Live()->dirty = true;
    Frames(2);
    ExpectNear(T(rig, 1).Position(), put, 1e-5f);
  }
}

TEST_P(BoneFollow, PositionWrittenStraightIntoABoneIsReplacedButItsRotationIsKept) {
  const glm::vec3 home = T(rig, 1).Position();
  const glm::quat turn = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
  // Written to the transform, not through the bone's SetPosition, so it does not count as a drag:
  // the next update puts the position back but accepts the rotation, as it does for an animated
  // pose.
  T(rig, 1).SetPosition({5, 5, 5});
  T(rig, 1).SetRotation(turn);
  Frames(1);
  EXPECT_EQ(TypeOf(Bone(rig, 1)), TypeOfChange::Moving);
  ExpectNear(T(rig, 1).Position(), home);
  ExpectSameRotation(T(rig, 1).Rotation(), turn);
}

// The limit applies to the squared distance and lies between the two steps tried here. The parent
// is moved, and the child's class tells whether the step was noticed.
TEST_P(BoneFollow, ChangeBelowTheThresholdIsNoChange) {
  const glm::vec3 p = T(rig, 0).LocalPosition();
  T(rig, 0).SetLocalPosition(p + glm::vec3(5e-6f, 0, 0));  // squared distance 2.5e-11
  Frames(1);
  EXPECT_EQ(TypeOf(Bone(rig, 1)), TypeOfChange::None);
  // Still measured from p. Even against the previous step the move is 1.5e-5, or 2.25e-10 squared,
  // well above the step that was ignored.
  T(rig, 0).SetLocalPosition(p + glm::vec3(2e-5f, 0, 0));  // 4e-10: a change
  Frames(1);
  EXPECT_EQ(TypeOf(Bone(rig, 1)), TypeOfChange::Moving);
}

TEST_P(BoneFollow, DestroyedParentLeavesTheChildWithoutParentButItsOwnChildFollowing) {
  // The bones follow by relation, not by nesting, so destroying A leaves B and C in place.
  engine::Destroy(rig.bones[0]);
  Frames(2);
  ScalableBone& b = Bone(rig, 1);
  T(rig, 1).SetPosition({3, 0, 0});  // nothing puts B back any more
  Frames(1);
  ExpectNear(T(rig, 1).Position(), {3, 0, 0});
  // C's relation to B is untouched by the loss of A, so moving B by hand still carries C along.
  ExpectNear(T(rig, 2).Position(), Followed(Bone(rig, 2)));
  EXPECT_EQ(b.ParentBone(), nullptr);
}

// A rig moved and turned as a whole keeps its shape; a bone whose parent sits in another rig
// follows that parent wherever either rig goes.
TEST_P(BoneFollow, RigsMoveAsWholesAndABoneFollowsAParentInAnotherRig) {
  FlatRig other = Chain(GetParam(), "Other");
  // Links the first bone of one rig to the last bone of the other, forming a chain of six across
  // two managers.
  Bone(other, 0).SetParent(rig.bones[2]);
  other.manager->Ready();
  Frames(2);
  const glm::vec3 between = T(rig, 2).Position() - T(rig, 1).Position();
  engine::Transform& root = rig.bones[0]->Parent()->GetTransform();
  root.SetPosition({2, 0, -1});
  root.SetRotation(glm::angleAxis(glm::radians(50.f), glm::vec3(0, 1, 0)));
  // Moving the second rig's own root must not matter to its first bone, which takes its place from
  // the foreign parent.
  other.bones[0]->Parent()->GetTransform().SetPosition({-3, 1, 0});
  // One frame has to carry the change through both rigs, so the second must not read the first
  // one's positions from the frame before.
  Frames(1);
  // The difference of two positions drops the root's translation, leaving just the 50 degree turn
  // to check.
  ExpectNear(T(rig, 2).Position() - T(rig, 1).Position(),
             glm::angleAxis(glm::radians(50.f), glm::vec3(0, 1, 0)) * between);
  ExpectNear(T(other, 0).Position(), Followed(Bone(other, 0)));
  ExpectNear(T(other, 1).Position(), Followed(Bone(other, 1)));
  ExpectNear(T(other, 2).Position(), Followed(Bone(other, 2)));
}

// True gives the job path, false the single-threaded one.
INSTANTIATE_TEST_SUITE_P(Paths, BoneFollow, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Jobs" : "SingleThreaded"; });

// Job path only: the switches of the job manager and of a rig.
class BoneJobs : public BoneRigTest {
 protected:
  void SetUp() override {
    BoneRigTest::SetUp();
    rig = Chain(true);
    Frames(2);
  }
  FlatRig rig;
};

TEST_F(BoneJobs, DisabledRigIsNeitherReadNorWrittenUntilEnabled) {
  rig.manager->SetEnabled(false);
  const glm::vec3 b = T(rig, 1).Position();
  T(rig, 0).SetLocalScale(glm::vec3(2));
  // An enabled rig would replace this position in the next update, so finding it unchanged shows
  // that nothing was written.
  T(rig, 1).SetPosition({4, 4, 4});
  Frames(2);
  ExpectNear(T(rig, 1).Position(), {4, 4, 4});
  EXPECT_TRUE(Bone(rig, 1).IsRegistered()) << "disabled, not unregistered";
  rig.manager->SetEnabled(true);
  Frames(1);
  // The scale of 2 set while the rig was disabled is picked up on the first frame after enabling,
  // with no need to change A again.
  ExpectNear(T(rig, 1).Position(), T(rig, 0).TransformPoint(Bone(rig, 1).originalLocalPosition));
  EXPECT_GT(glm::distance(T(rig, 1).Position(), b), 0.5f) << "followed the scaled parent";
}

// The first update after a rebuild: a drag made in that frame is not lost, a bone turned with the
// dragged parent turns by its stored relation (the job data's own starts zeroed), and a bone
// whose parent stays disabled follows that parent where it is, not the origin.
TEST_F(BoneJobs, FirstFrameAfterARebuildUsesTheStoredRelationAndTheParentsPose) {
  const glm::quat cRelative = glm::inverse(T(rig, 1).Rotation()) * T(rig, 2).Rotation();
  const glm::quat turn = glm::angleAxis(0.8f, glm::vec3(0, 0, 1));
  // The rebuild is requested before the drag, and both are handled in the same update.
  ScalableBoneJobManager::Live()->dirty = true;
  Bone(rig, 1).SetRotation(turn);
  Frames(1);
  EXPECT_EQ(TypeOf(Bone(rig, 2)), TypeOfChange::ParentOrGrandParentIsBeingDragged)
      << "the drag survives the rebuild";
  // B's turn times the relation measured beforehand; a zeroed relation could not produce this
  // rotation.
  ExpectSameRotation(T(rig, 2).Rotation(), turn * cRelative);

  auto& other = W().CreateObject("Other");
  FlatRig follower = BuildFlatRig(other, {{"X", "", {0, 5, 0}}});
  ScalableBone& x = Bone(follower, 0);
  x.SetParent(rig.bones[2]);
  // The flag is cleared so that Initialize runs again and records the relation to the new parent;
  // the one from building was taken without a parent.
  x.initialized = false;
  x.Initialize();
  follower.manager->Ready();
  rig.manager->SetEnabled(false);
  Frames(2);
  ExpectNear(T(follower, 0).Position(), Followed(x));
  // Rules out a follower that ended up near the origin because its disabled parent's pose was
  // never read.
  EXPECT_GT(glm::length(T(follower, 0).Position()), 1.f);
}

// A's turn and move still change where B and C belong, and their positions follow, but B keeps its
// own rotation although its parent turned by one radian.
TEST_F(BoneJobs, FastModeFollowsPositionsAndNeverTurns) {
  ScalableBoneJobManager::Live()->fastMode = true;
  const glm::quat b = T(rig, 1).Rotation();
  T(rig, 0).SetLocalRotation(glm::angleAxis(1.f, glm::vec3(0, 1, 0)));
  T(rig, 0).SetLocalPosition({1, 1, 1});
  Frames(1);
  ExpectSameRotation(T(rig, 1).Rotation(), b);
  ExpectNear(T(rig, 1).Position(), Followed(Bone(rig, 1)));
  ExpectNear(T(rig, 2).Position(), Followed(Bone(rig, 2)));
}

TEST_F(BoneJobs, SleepingManagerUpdatesNothing) {
  ScalableBoneJobManager::Live()->sleep = true;
  // With the manager awake this position would be replaced in the next update, so it serves as the
  // sign that no update ran.
  T(rig, 1).SetPosition({4, 4, 4});
  Frames(1);
  ExpectNear(T(rig, 1).Position(), {4, 4, 4});
}

}  // namespace
