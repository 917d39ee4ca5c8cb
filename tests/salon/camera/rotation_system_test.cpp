// The rig that rides on its target.
#include "salon/camera/rotation_system.h"

#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace {

class RotationSystemTest : public EngineTest {};

TEST_F(RotationSystemTest, TheRigKeepsToItsTargetRaisedAndKeepsItsOwnTurn) {
  engine::SceneObject& target = engine::CreateObject("Player");
  engine::SceneObject& rig = engine::CreateObject("Rig");
  auto& ride = rig.AddComponent<RotationSystem>();
  ride.target = target;
  // The offset is added to the target's height: 0 gives 1.5, and later 1 gives 2.5.
  ride.subY = 1.5f;
  // A turn unlike the target's, so copying the target's rotation would show.
  rig.GetTransform().SetEulerAngles({0, 270, 0});
  const glm::quat turn = rig.GetTransform().Rotation();
  target.GetTransform().SetPosition({3, 0, -2});
  Frames(1);
  EXPECT_LT(glm::distance(rig.GetTransform().Position(), glm::vec3(3, 1.5f, -2)), 1e-5f);
  target.GetTransform().SetPosition({4, 1, 0});
  Frames(1);
  EXPECT_LT(glm::distance(rig.GetTransform().Position(), glm::vec3(4, 2.5f, 0)), 1e-5f);
  // Compared exactly, so even a small drift from rewriting the rotation each frame would fail.
  EXPECT_EQ(rig.GetTransform().Rotation(), turn);
  engine::Destroy(target);
  // The last position must survive, not fall back to the origin or the bare offset.
  Frames(2);  // no target: it stays
  EXPECT_LT(glm::distance(rig.GetTransform().Position(), glm::vec3(4, 2.5f, 0)), 1e-5f);
}

}  // namespace
