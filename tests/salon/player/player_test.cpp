// The player's stick, walk, zones and camera ray, on a bare body in a small room.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/events/event_bus.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "events/game_play_event.h"
#include "salon/booths/booth.h"
#include "salon/map/switch_transparent_material.h"
#include "salon/player/joystick.h"
#include "salon/player/player.h"
#include "support/engine_fixture.h"

namespace {

// Walks a player with a physics body over a bare floor by pushing the stick from code, with no
// finger or canvas involved. A push sets the stick's direction, the player turns it into movement
// over the next frames, and the tests read back her position, her booth count and the outline
// events sent on the bus. The wall test leaves the stick alone and only changes what stands
// between the camera and her.
class PlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::World::BuildScope scope(W());
    auto& floor = W().CreateObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y 0.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {60, 1, 60};

    auto& base = W().CreateObject("Base");
    base.AddComponent<engine::RectTransform>().sizeDelta = {300, 300};
    auto& knob = W().CreateObject("Knob", &base);
    knob.AddComponent<engine::RectTransform>();
    auto& rim = W().CreateObject("Boundary", &base);
    // The stick's radius is this offset of 100 from the middle, not half the base's width, which
    // would be 150.
    rim.AddComponent<engine::RectTransform>().anchoredPosition = {100, 0};
    stick = &base.AddComponent<Joystick>();
    stick->joystickObj = base;
    stick->dragObj = knob;
    stick->boundary = rim;

    auto& camera = W().CreateObject("Camera");
    camera.GetTransform().SetPosition({0, 4, -5});
    camera.AddComponent<engine::Camera>();

    auto& o = W().CreateObject("Player");
    o.SetLayer(8);
    auto& body = o.AddComponent<engine::RigidBody>();
    // Without this the capsule could tip over. Zero friction keeps the floor from slowing her
    // walk.
    body.freeze = engine::kFreezeRotation;
    body.friction = 0;
    auto& capsule = o.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // Half of the 1.8 height, so the capsule's bottom is at her origin and she stands on the floor
    // at y 0.
    capsule.center = {0, 0.9f, 0};
    player = &o.AddComponent<Player>();
    player->joystick = *stick;
    // Each layer but 8, which is her own, so that a query with this mask does not stop at her own
    // capsule.
    player->defaultLayer = ~(1u << 8);
    auto& look = W().CreateObject("LookAt", &o);
    look.GetTransform().SetLocalPosition({0, 1, 0});
    player->lookAt = look;
    engine::Bus::Listen<GamePlayEvent>(&W().CreateObject("Events"), [this](const GamePlayEvent& e) {
      if (e.EventType == GamePlayEventType::OutlineActive) outlines.push_back(e.outlineActive);
    });
  }

  glm::vec3 Position() const { return player->Owner().GetTransform().Position(); }
  glm::vec2 Knob() const { return stick->dragObj->GetComponent<engine::RectTransform>()->anchoredPosition; }

  Joystick* stick = nullptr;
  Player* player = nullptr;
  std::vector<bool> outlines;
};

TEST_F(PlayerTest, TheStickGivesAUnitDirectionAndKeepsTheKnobOnTheRim) {
  // The radius is worked out once the stick is running, so it is read only after some frames.
  Frames(2);
  EXPECT_FLOAT_EQ(stick->radius, 100);
  stick->Push({0.01f, 0});  // a nudge is a full push
  EXPECT_NEAR(glm::length(stick->direction()), 1, 1e-5f);
  // The length of (-3, 4) is 5, which gives the direction (-0.6, 0.8). Times the radius of 100
  // that puts the knob at (-60, 80).
  stick->Push({-3, 4});
  EXPECT_NEAR(stick->direction().x, -0.6f, 1e-5f);
  EXPECT_NEAR(stick->direction().y, 0.8f, 1e-5f);
  EXPECT_NEAR(Knob().x, -60, 1e-3f);
  EXPECT_NEAR(Knob().y, 80, 1e-3f);
  stick->Push({0, 0});
  EXPECT_EQ(stick->direction(), glm::vec3(0));
  EXPECT_EQ(Knob(), glm::vec2(0));
  stick->Push({1, 0});
  stick->SetEnabled(false);  // disabling lets go too
  EXPECT_EQ(stick->direction(), glm::vec3(0));
}

TEST_F(PlayerTest, WalksAtThreeUnitsASecondAndStopsAtOnceWhenLetGoOrFrozen) {
  Seconds(0.5);  // settle on the floor
  const glm::vec3 start = Position();
  stick->Push({0, 1});  // forward: +z with no rig to turn it
  Seconds(2);
  const glm::vec3 walked = Position() - start;
  // Three units a second for two seconds make 6; the margin leaves room for starting up and for
  // whole physics steps.
  EXPECT_NEAR(walked.z, 6, 0.4f);
  EXPECT_NEAR(walked.x, 0, 0.05f);
  EXPECT_TRUE(player->IsMove());
  stick->Push({0, 0});
  // Two frames are granted for the stop to take hold. From then on she may drift no more than 0.02
  // in half a second.
  Frames(2);
  const glm::vec3 stopped = Position();
  Seconds(0.5);
  EXPECT_NEAR(glm::distance(Position(), stopped), 0, 0.02f);
  EXPECT_FALSE(player->IsMove());

  stick->Push({1, 0});
  Seconds(0.3);
  player->CanMove(false);
  Frames(2);
  const glm::vec3 frozen = Position();
  Seconds(0.5);
  EXPECT_NEAR(glm::distance(Position(), frozen), 0, 0.02f);
  EXPECT_TRUE(player->IsMove());  // freezing leaves the animation as it was
  // The stick has stayed pushed the whole time, so she must walk on without a new push. Half a
  // second at full speed is 1.5 units, and the check asks for more than 1.2.
  player->CanMove(true);
  Seconds(0.5);
  EXPECT_GT(Position().x - frozen.x, 1.2f);
}

TEST_F(PlayerTest, OverlappingBoothZonesOutlineOnceOnTheFirstEntryAndOnceOnTheLastExit) {
  // Two zones 2 wide, half a unit apart along her way: she is in the first, then in both, then
  // in the second only, then in neither.
  for (float x : {3.f, 3.5f}) {
    // The zones reach from x 2 to 4 and from 2.5 to 4.5. Her radius of 0.3 widens that, so she
    // touches them from about 1.7 to 4.3 and from 2.2 to 4.8.
    engine::World::BuildScope scope(W());
    auto& zone = W().CreateObject("BoothZone");
    zone.SetTag("Booth");
    zone.GetTransform().SetPosition({x, 1, 0});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // A trigger reports her without blocking her; a solid box would stop her at the first zone.
    box.isTrigger = true;
    box.size = {2, 2, 2};
    zone.AddComponent<Booth>();
  }
  Seconds(0.3);
  stick->Push({1, 0});
  std::vector<int> counts{player->BoothTriggerCount()};
  // The limit of 305 frames ends the loop if she gets stuck, and the position check below then
  // reports it.
  for (int frame = 0; frame < 5 * 61 && Position().x < 6; ++frame) {
    Frames(1);
    // Only changes are kept, so the list does not depend on how many frames she spends in each
    // stretch.
    if (player->BoothTriggerCount() != counts.back()) counts.push_back(player->BoothTriggerCount());
  }
  stick->Push({0, 0});
  EXPECT_GE(Position().x, 6);
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 1, 0}));
  // Only the steps from 0 to 1 and from 1 to 0 send an event; going from 1 to 2 and back sends
  // none.
  EXPECT_EQ(outlines, (std::vector<bool>{true, false}));
}

TEST_F(PlayerTest, WallsInTheWayTurnSeeThroughAndComeBackOnlyWhenNothingIsHit) {
  auto wall = [&](const char* name, glm::vec3 at) -> engine::SceneObject& {
    engine::World::BuildScope scope(W());
    auto& o = W().CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>().size = {6, 6, 0.2f};
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    auto& s = o.AddComponent<SwitchTransparentMaterial>();
    s.mesh = renderer;
    s.originalMaterial = {std::make_shared<engine::Material>()};
    s.transparentMaterial = {std::make_shared<engine::Material>()};
    // The wall starts on its own solid list, so the see-through list can only come from a switch.
    // Both lists are made per wall, so one wall's state cannot pass for another's.
    renderer.materials = s.originalMaterial;
    return o;
  };
  auto see = [](engine::SceneObject& o) {
    return o.GetComponent<engine::MeshRenderer>()->materials == o.GetComponent<SwitchTransparentMaterial>()->transparentMaterial;
  };
  // The line from the camera at (0, 4, -5) to the look-at point at (0, 1, 0) passes z -2 at height
  // 2.2, well inside this wall, which spans y -1 to 5.
  engine::SceneObject& near = wall("NearWall", {0, 2, -2});
  Frames(2);
  EXPECT_TRUE(see(near));
  // At z -3.5 the same line is at height 3.1, inside this wall's span of 0 to 6, so both walls now
  // stand in the way.
  engine::SceneObject& far = wall("FarWall", {0, 3, -3.5f});
  Frames(2);
  EXPECT_TRUE(see(near));
  EXPECT_TRUE(see(far));
  near.SetActive(false);  // the far one still stands in the way: the near one stays see-through
  Frames(2);
  EXPECT_TRUE(see(near));
  far.SetActive(false);
  Frames(2);
  // With nothing left in the way both walls get their own materials back, although their objects
  // are inactive by then.
  EXPECT_FALSE(see(near));
  EXPECT_FALSE(see(far));
}

}  // namespace
