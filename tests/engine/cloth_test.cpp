// Cloth: bone chains that hang, rest on colliders, keep calm through a teleport, and step the
// same way whatever the frame rate.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Cloth;
using engine::ClothCollider;
using engine::SceneObject;

constexpr int kJoints = 4;
constexpr float kLink = 0.1f;

class ClothTest : public EngineTest {
 protected:
  // An anchor at (0, 2, 0) holding a chain that sticks out straight along +x: its animated pose.
  void SetUp() override {
    EngineTest::SetUp();
    anchor = &W().CreateObject("Anchor");
    anchor->GetTransform().SetPosition({0, 2, 0});
    SceneObject* parent = &W().CreateObject("Root", anchor);
    root = parent;
    for (int i = 0; i < kJoints; ++i) {
      parent = &W().CreateObject("Joint" + std::to_string(i), parent);
      parent->GetTransform().SetLocalPosition({kLink, 0, 0});
      joints.push_back(parent);
    }
    cloth = &anchor->AddComponent<Cloth>();
    cloth->params.stiffness = 0;  // nothing pulls it back towards sticking out
    cloth->AddChain(*root);
  }
  glm::vec3 Tip() const { return joints.back()->GetTransform().Position(); }
  glm::vec3 At(int i) const { return joints[std::size_t(i)]->GetTransform().Position(); }
  // Where the tip hangs when it is still: straight below the root.
  glm::vec3 Hanging() const { return root->GetTransform().Position() - glm::vec3(0, kJoints * kLink, 0); }

  SceneObject* anchor = nullptr;
  SceneObject* root = nullptr;
  std::vector<SceneObject*> joints;
  Cloth* cloth = nullptr;
};

TEST_F(ClothTest, HangsStraightDownAtItsLengthAndNeverStretches) {
  Frames(1);
  ASSERT_TRUE(cloth->Running()) << "built and started itself at its first frame";
  EXPECT_EQ(cloth->JointCount(), std::size_t(kJoints));
  for (int f = 0; f < 240; ++f) {
    Frames(1);
    glm::vec3 parent = root->GetTransform().Position();
    for (int i = 0; i < kJoints; ++i) {
      ASSERT_NEAR(glm::length(At(i) - parent), kLink, 1e-4f) << "joint " << i << " at frame " << f;
      parent = At(i);
    }
  }
  EXPECT_LT(glm::length(Tip() - Hanging()), 0.01f) << "the tip is at (" << Tip().x << ", " << Tip().y << ")";
}

TEST_F(ClothTest, LeavesItsBonesAloneUntilStartedWhenTheAutomaticBuildIsOff) {
  cloth->autoBuild = false;
  Frames(30);
  EXPECT_FALSE(cloth->Running());
  EXPECT_NEAR(Tip().x, kJoints * kLink, 1e-6f);
  cloth->Build();
  cloth->Start();
  Frames(120);
  EXPECT_LT(glm::length(Tip() - Hanging()), 0.02f);
}

// A capsule across the chain's fall, a little to its side: hanging straight, the chain would run
// through it (its axis is 0.03 from the chain, its radius 0.05).
TEST_F(ClothTest, RestsOnACapsuleAndNeverPassesThroughIt) {
  SceneObject& bar = W().CreateObject("Bar");
  bar.GetTransform().SetPosition({0.03f, 1.8f, 0});
  ClothCollider& collider = bar.AddComponent<ClothCollider>();
  collider.radius = 0.05f;
  collider.capsule = true;
  collider.centre = {0, 0, -1};
  collider.end = {0, 0, 1};
  cloth->SetCollider(0, collider);
  float closest = 1;
  for (int f = 0; f < 240; ++f) {
    Frames(1);
    for (int i = 0; i < kJoints; ++i) {
      const float d = engine::cloth::SurfaceDistance(collider.WorldShape(), At(i));
      ASSERT_GT(d, -0.002f) << "joint " << i << " inside the capsule at frame " << f;
      closest = std::min(closest, d);
    }
  }
  EXPECT_LT(closest, cloth->params.radius + 0.005f) << "the chain came to rest on the capsule";
  EXPECT_GT(Tip().x, 0.05f) << "held off to the side it fell on, not hanging straight through the bar";
}

// A leg swinging back and forth through where the chain hangs.
TEST_F(ClothTest, AMovingCapsulePushesTheChainAside) {
  SceneObject& hip = W().CreateObject("Hip");
  hip.GetTransform().SetPosition({0, 2.05f, 0});
  SceneObject& leg = W().CreateObject("Leg", &hip);
  ClothCollider& collider = leg.AddComponent<ClothCollider>();
  collider.radius = 0.06f;
  collider.capsule = true;
  collider.centre = {0, -0.1f, 0};
  collider.end = {0, -0.6f, 0};
  cloth->SetCollider(0, collider);
  Frames(120);
  for (int f = 0; f < 180; ++f) {
    hip.GetTransform().SetLocalEulerAngles({0, 0, 25 * std::sin(float(f) * 0.1f)});
    Frames(1);
    for (int i = 0; i < kJoints; ++i)
      ASSERT_GT(engine::cloth::SurfaceDistance(collider.WorldShape(), At(i)), -0.01f) << "joint " << i << " at frame " << f;
  }
}

// Four chains round a ring, and a ball pushed out between the first two: linked in a ring, the
// chains close the gap between them; loose, the ball slips through it.
TEST_F(ClothTest, ChainsLinkedInARingLetNoColliderBetweenThem) {
  for (const bool ring : {false, true}) {
    SCOPED_TRACE(ring);
    SceneObject& hips = W().CreateObject("Hips");
    hips.GetTransform().SetPosition({0, 5, 0});
    Cloth& skirt = hips.AddComponent<Cloth>();
    skirt.ring = ring;
    for (int c = 0; c < 4; ++c) {
      const float a = 1.5707963f * float(c);
      SceneObject& root = W().CreateObject("Root", &hips);
      root.GetTransform().SetLocalPosition({0.15f * std::sin(a), 0, 0.15f * std::cos(a)});
      SceneObject* joint = &root;
      for (int j = 0; j < 3; ++j) {
        joint = &W().CreateObject("Joint", joint);
        joint->GetTransform().SetLocalPosition({0, -0.1f, 0});
      }
      skirt.AddChain(root);
    }
    SceneObject& ball = W().CreateObject("Ball");
    ClothCollider& collider = ball.AddComponent<ClothCollider>();
    collider.radius = 0.06f;
    skirt.SetCollider(0, collider);
    float deepest = 1;
    for (int f = 0; f <= 60; ++f) {  // from the middle out to 0.4, at 45 degrees
      const float out = 0.4f * float(f) / 60;
      ball.GetTransform().SetPosition({out * 0.7071f, 5 - 0.2f, out * 0.7071f});
      Frames(1);
      const glm::vec3 middle = (skirt.chains[0][2]->GetTransform().Position() + skirt.chains[1][2]->GetTransform().Position()) * 0.5f;
      deepest = std::min(deepest, engine::cloth::SurfaceDistance(collider.WorldShape(), middle));
    }
    if (ring) {
      EXPECT_GT(deepest, -0.005f) << "the link between the chains stayed outside the ball";
    } else {
      EXPECT_LT(deepest, -0.03f) << "loose chains let the ball through";
    }
  }
}

TEST_F(ClothTest, ATeleportStartsTheChainAgainFromItsPoseInsteadOfWhipping) {
  for (const float threshold : {0.5f, 1000.f}) {
    SCOPED_TRACE(threshold);
    cloth->teleportDistance = threshold;
    anchor->GetTransform().SetPosition({0, 2, 0});
    cloth->Start();
    Frames(240);
    anchor->GetTransform().SetPosition({5, 2, 0});
    Frames(1);
    const glm::vec3 offset = Tip() - root->GetTransform().Position();
    if (threshold < 1) {
      EXPECT_LT(glm::length(offset - glm::vec3(kJoints * kLink, 0, 0)), 0.01f)
          << "back in its animated pose beside the root, less the fall of this frame's step";
    } else {
      EXPECT_LT(offset.x, -0.3f) << "without the threshold the chain is flung far behind";
    }
  }
  // Hidden, moved a little and shown again: it starts again too, whatever the threshold.
  Frames(240);
  anchor->SetActive(false);
  anchor->GetTransform().SetPosition({5.3f, 2, 0});
  Frames(1);
  anchor->SetActive(true);
  Frames(1);
  EXPECT_LT(glm::length(Tip() - root->GetTransform().Position() - glm::vec3(kJoints * kLink, 0, 0)), 0.01f);
}

TEST_F(ClothTest, AWalkDoesNotStartTheChainAgain) {
  Frames(240);
  for (int f = 0; f < 30; ++f) {
    anchor->GetTransform().SetPosition({0.03f * float(f + 1), 2, 0});
    Frames(1);
  }
  EXPECT_LT(Tip().y, 2 - 0.2f) << "still hangs, not snapped back to sticking out";
  EXPECT_LT(std::abs(Tip().x - root->GetTransform().Position().x), 0.2f) << "and came along";
}

// The tip every tenth of a second over two seconds, at a frame length that divides a tenth.
std::vector<glm::vec3> Record(engine::Engine& e, SceneObject& anchor, const std::function<glm::vec3()>& tip, double frame,
                              bool sway) {
  std::vector<glm::vec3> samples;
  const int perSample = int(std::lround(0.1 / frame));
  for (int f = 1; f <= 20 * perSample; ++f) {
    if (sway) anchor.GetTransform().SetPosition({0.2f * std::sin(float(f * frame) * 3), 2, 0});
    e.Step(frame);
    if (f % perSample == 0) samples.push_back(tip());
  }
  return samples;
}

TEST_F(ClothTest, StepsTheSameWhateverTheFrameRate) {
  const auto tip = [this] { return Tip(); };
  auto again = [&](double frame, bool sway) {
    anchor->GetTransform().SetPosition({0, 2, 0});
    cloth->Stop();
    cloth->Start();
    return Record(E(), *anchor, tip, frame, sway);
  };
  // Held still, sixty and thirty frames a second take the same steps: the very same bits.
  const auto still60 = again(1.0 / 60, false);
  const auto still30 = again(1.0 / 30, false);
  ASSERT_EQ(still60.size(), still30.size());
  ASSERT_FALSE(still60.empty());
  for (std::size_t i = 0; i < still60.size(); ++i) EXPECT_EQ(still60[i], still30[i]) << "sample " << i;
  // The same run twice gives the same bits; swaying, other frame rates stay close.
  const auto sway60 = again(1.0 / 60, true);
  EXPECT_EQ(again(1.0 / 60, true), sway60);
  const auto sway30 = again(1.0 / 30, true);
  ASSERT_EQ(sway60.size(), sway30.size());
  for (std::size_t i = 0; i < sway60.size(); ++i) EXPECT_LT(glm::length(sway60[i] - sway30[i]), 0.02f) << "sample " << i;
}

TEST_F(ClothTest, ADestroyedBoneStopsItsOwnChainOnly) {
  SceneObject& other = W().CreateObject("Other", anchor);
  SceneObject* parent = &other;
  for (int i = 0; i < 2; ++i) {
    parent = &W().CreateObject("Link" + std::to_string(i), parent);
    parent->GetTransform().SetLocalPosition({0, 0, kLink});
  }
  cloth->AddChain(other);
  Frames(1);
  engine::Destroy(*joints[1]);
  Frames(120);
  EXPECT_LT(parent->GetTransform().Position().y, 2 - 0.15f) << "the other chain still hangs";
}

}  // namespace
