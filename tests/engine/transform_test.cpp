/*
 * Checks the rotation convention and the transform hierarchy by turning known vectors and
 * comparing where they land. The plain tests cover the conversions between Euler angles in degrees
 * and quaternions; the fixture tests put a child under a parent and read its world position, scale
 * and direction after the parent changes.
 */
#include <glm/gtc/epsilon.hpp>

#include "support/engine_fixture.h"

using namespace engine;

namespace {
// Allows for float rounding in the sines and cosines, so turned vectors are not compared exactly.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }
}  // namespace

TEST(Transform, EulerAnglesTurnZThenXThenYInALeftHandedSpace) {
  // Yaw 90 turns forward (+z) to +x; pitch 90 turns it down to -y.
  EXPECT_TRUE(Near(QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
  EXPECT_TRUE(Near(QuatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}));
  // z applies before y.
  const glm::quat q = QuatFromEuler({0, 90, 90});
  // In a product the right-hand factor acts first. Up (0,1,0) goes to -x by the z turn, then to +z
  // by the y turn; the other order would end at -x.
  const glm::quat byHand = QuatFromEuler({0, 90, 0}) * QuatFromEuler({0, 0, 90});
  EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), byHand * glm::vec3(0, 1, 0)));
}

TEST(Transform, EulerRoundTripsInTheUsualRange) {
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 5, 180), glm::vec3(0, 270, 0),
                      glm::vec3(45, 135, 300)}) {
    const glm::quat q = QuatFromEuler(e);
    const glm::quat back = QuatFromEuler(EulerFromQuat(q));
    // q and -q are the same rotation, hence abs. Rotations are compared, not angles, since
    // different angles can describe one rotation.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_TRUE(Near(EulerFromQuat(QuatFromEuler({0, 270, 0})), {0, 270, 0}));
}

class TransformTree : public EngineTest {};

TEST_F(TransformTree, ChildrenFollowTheirParent) {
  auto& root = CreateObject("Root");
  auto& arm = CreateObject("Arm", &root);
  arm.GetTransform().SetLocalPosition({0, 0, 1});
  root.GetTransform().SetLocalScale(glm::vec3(2));
  // The parent's scale stretches the child's offset: 1 * 2 = 2 along z.
  EXPECT_TRUE(Near(arm.GetTransform().Position(), {0, 0, 2}));
  root.GetTransform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(arm.GetTransform().Position(), {2, 0, 0}));
  EXPECT_TRUE(Near(arm.GetTransform().LossyScale(), {2, 2, 2}));
  // The target is a world point: from (2,0,0) to (2,0,5) is straight along +z, whatever the
  // parent's turn.
  arm.GetTransform().LookAt({2, 0, 5});
  EXPECT_TRUE(Near(arm.GetTransform().Forward(), {0, 0, 1}));
}
