// Bodies: falling and resting, frozen turns, velocities set in fixed steps, kinematic moves,
// teleports that sweep through nothing, and the blend between steps that keeps a walk smooth.

#include <cmath>
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {

using engine::RigidBody;

// Sets the body's horizontal velocity every fixed step, as a stick-driven walk does.
class Walker : public engine::Component {
 public:
  glm::vec3 velocity{0};
  void OnFixedStep() override {
    auto* body = Owner().GetComponent<RigidBody>();
    const glm::vec3 v = body->Velocity();
    body->SetVelocity({velocity.x, v.y, velocity.z});
  }
};

TEST_F(PhysicsTest, ABallFallsAndRestsOnTheFloor) {
  Floor();
  RigidBody& ball = Ball("Ball", {0, 3, 0});
  Frames(5);
  EXPECT_LT(ball.Position().y, 3.f);  // it falls
  EXPECT_LT(ball.Velocity().y, 0.f);
  Seconds(3);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);  // resting on the floor's top, not through it
  EXPECT_NEAR(ball.Velocity().y, 0.f, 0.05f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, FrozenTurnsKeepASlidingCapsuleUprightWhereAFreeOneTopples) {
  for (bool frozen : {true, false}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    Restart();  // a fresh engine for each case
    Floor();
    engine::SceneObject& o = W().CreateObject("Capsule");
    o.GetTransform().SetPosition({0, 1, 0});
    o.AddComponent<engine::CapsuleCollider>();
    auto& body = o.AddComponent<RigidBody>();
    body.freeze = frozen ? engine::kFreezeRotation : engine::kFreezeNone;
    body.friction = 1;
    Seconds(0.2);
    body.SetVelocity({5, 0, 0});  // the floor's grip at its foot tips it over
    Seconds(2);
    const float tilt = glm::degrees(std::acos(std::clamp(glm::dot(o.GetTransform().Up(), glm::vec3(0, 1, 0)), -1.f, 1.f)));
    if (frozen) EXPECT_LT(tilt, 0.01f);
    else EXPECT_GT(tilt, 20.f);
  }
}

TEST_F(PhysicsTest, AVelocitySetEachFixedStepWalksAtThatSpeedOnTheFloor) {
  Floor();
  RigidBody& body = Ball("Player", {0, 0.5f, 0});
  body.freeze = engine::kFreezeRotation;
  Seconds(0.5);  // settled
  auto& walker = body.Owner().AddComponent<Walker>();
  walker.velocity = {3, 0, -1};
  const glm::vec3 start = body.Position();
  Seconds(2);
  const glm::vec3 moved = body.Position() - start;
  EXPECT_NEAR(moved.x / moved.z, -3.f, 0.05f);
  EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), std::sqrt(10.f) * 2, 0.15f);
  EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);  // still on the floor
}

TEST_F(PhysicsTest, AKinematicBodyGoesWhereItIsMovedAndPushesADynamicOneAside) {
  Floor();
  RigidBody& ball = Ball("Ball", {1.2f, 0.5f, 0});
  engine::SceneObject& o = W().CreateObject("Pusher");
  o.GetTransform().SetPosition({0, 0.5f, 0});
  o.AddComponent<engine::BoxCollider>();
  auto& pusher = o.AddComponent<RigidBody>();
  pusher.kinematic = true;
  Frames(2);
  const double start = E().GetClock().FixedTime();
  for (int i = 0; i < 120; ++i) {
    // Along x at 1 unit a second of fixed time; it does not fall.
    pusher.MovePosition({static_cast<float>(E().GetClock().FixedTime() - start) + 0.02f, 0.5f, 0});
    Frames(1);
  }
  EXPECT_NEAR(pusher.Position().y, 0.5f, 1e-4f);
  EXPECT_GT(pusher.Position().x, 1.8f);
  EXPECT_GT(ball.Position().x, pusher.Position().x + 0.9f);  // pushed ahead, not passed through
}

// A walker led by its path moves its transform every frame; the body follows and never pulls it back.
TEST_F(PhysicsTest, AKinematicBodyMovedThroughItsTransformStaysWhereItIsPut) {
  Floor();
  RigidBody& bot = Ball("Bot", {0, 0.5f, 0});
  bot.kinematic = true;
  for (int i = 1; i <= 90; ++i) {
    const glm::vec3 at{0.05f * i, 0.5f, 0.02f * i};
    bot.GetTransform().SetPosition(at);
    Frames(1);
    ASSERT_LT(glm::length(bot.GetTransform().Position() - at), 1e-5f) << "frame " << i;
  }
  EXPECT_LT(glm::length(bot.Position() - glm::vec3(4.5f, 0.5f, 1.8f)), 1e-4f);
}

TEST_F(PhysicsTest, ATeleportLandsAtOnceAndPassesThroughWalls) {
  enum class How { Call, Transform };
  for (How how : {How::Call, How::Transform}) {
    SCOPED_TRACE(how == How::Call ? "Teleport" : "transform");
    Restart();  // a fresh engine for each case
    Floor();
    Box("Wall", {2, 1, 0}, {0.2f, 2, 4});
    RigidBody& body = Ball("Player", {0, 0.5f, 0});
    body.freeze = engine::kFreezeRotation;
    body.Owner().AddComponent<Walker>().velocity = {1, 0, 0};
    Seconds(0.5);
    const glm::vec3 to{4, 0.5f, 0};
    if (how == How::Call) body.Teleport(to);
    else body.GetTransform().SetPosition(to);
    Frames(1);
    // At most one step of walking on from there: no blend from where it was, no stop at the wall.
    EXPECT_NEAR(body.GetTransform().Position().x, 4.f, 0.05f);
    EXPECT_NEAR(body.Position().x, 4.f, 0.05f);
    Seconds(0.5);
    EXPECT_NEAR(body.Position().x, 4.5f, 0.1f);  // walks on from the new place
  }
}

// At 61 frames a second over steps of 0.02 s, some frames hold no step: without the blend the
// object stands still in them and jumps in the next.
TEST_F(PhysicsTest, InterpolationMovesTheObjectEvenlyFrameByFrame) {
  for (bool interpolate : {true, false}) {
    SCOPED_TRACE(interpolate ? "interpolated" : "stepped");
    Restart();  // a fresh engine for each case
    RigidBody& body = Ball("Floater", {0, 5, 0});
    body.useGravity = false;
    body.interpolate = interpolate;
    body.SetVelocity({2, 0, 0});
    Frames(3);
    float worst = 0, last = body.GetTransform().Position().x;
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      const float x = body.GetTransform().Position().x;
      worst = std::max(worst, std::abs((x - last) - 2.f / 61));
      last = x;
    }
    if (interpolate) EXPECT_LT(worst, 0.002f);
    else EXPECT_GT(worst, 0.02f);
    EXPECT_NEAR(body.Position().y, 5.f, 1e-4f);
  }
}

}  // namespace
