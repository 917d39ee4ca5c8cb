// The copies between flat bones and the nested skeleton's bones.
#include "body/bones/bone_sync_components.h"
#include "support/engine_fixture.h"

namespace {

using BoneSync = EngineTest;

TEST_F(BoneSync, ReadCopiesFlatToNestedAndWriteTakesTheReadersPairs) {
  auto& flat = W().CreateObject("Flat");
  auto& nestedParent = W().CreateObject("Hips");
  nestedParent.GetTransform().SetPosition({1, 0, 0});
  auto& nested = W().CreateObject("Spine", &nestedParent);
  auto& gone = W().CreateObject("Gone");
  flat.GetTransform().SetPosition({0, 2, 0});
  flat.GetTransform().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));

  // Taken while the object still exists: the reference can outlive it and then reads as missing.
  const engine::Ref<engine::SceneObject> goneRef(gone);
  engine::Destroy(gone);
  Frames(1);
  auto& rig = W().CreateObject("Rig");
  auto& read = rig.AddComponent<ReadTransform>();
  read.bonePair = {{flat, nested}, {goneRef, flat}};
  Frames(1);
  // World positions are copied: under a parent at x = 1, the nested bone needs the local position
  // (-1, 2, 0) to get here.
  EXPECT_LT(glm::distance(nested.GetTransform().Position(), glm::vec3(0, 2, 0)), 1e-5f);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(nested.GetTransform().Rotation(), flat.GetTransform().Rotation())),
            0.99999f);
  EXPECT_LT(glm::distance(flat.GetTransform().Position(), glm::vec3(0, 2, 0)), 1e-5f)
      << "a pair with a missing bone is skipped";

  // Otherwise the reader would keep copying flat onto nested, against the writer.
  read.SetEnabled(false);
  auto& write = rig.AddComponent<WriteTransform>();
  write.SyncBonePair = true;
  write.SetEnabled(false);
  write.SetEnabled(true);  // takes the reader's pairs when enabled
  // Pairs are taken over whole, including the one whose bone is missing.
  ASSERT_EQ(write.bonePair.size(), 2u);
  nested.GetTransform().SetPosition({3, 3, 3});
  Frames(1);
  EXPECT_LT(glm::distance(flat.GetTransform().Position(), glm::vec3(3, 3, 3)), 1e-5f);
}

}  // namespace
