// Triggers: an enter and an exit on both sides for every overlap, also when one side is moved
// away, switched off or destroyed, and when a listener switches a trigger off as it is entered.

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "physics_fixture.h"

namespace {

using engine::RigidBody;
using engine::SceneObject;
using Log = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
 public:  // the cases below reach in
  // A zone at the origin, and a kinematic player (a capsule) standing `x` away from it.
  void Build(float x) {
    zone = &Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    zone->Owner().AddComponent<TriggerLog>(log);
    player = &W().CreateObject("Player");
    player->GetTransform().SetPosition({x, 1, 0});
    body = &player->AddComponent<RigidBody>();
    body->kinematic = true;
    player->AddComponent<engine::CapsuleCollider>().radius = 0.3f;
    player->AddComponent<TriggerLog>(log);
  }
  Log log;
  engine::BoxCollider* zone = nullptr;
  SceneObject* player = nullptr;
  RigidBody* body = nullptr;
};

TEST_F(TriggerTest, WalkingThroughAZoneEntersAndLeavesItOnceOnBothSides) {
  Build(-3);
  for (int i = 0; i <= 60; ++i) {  // from x = -3 to 3 by 0.1 a step
    body->MovePosition({-3 + 0.1f * i, 1, 0});
    Frames(1);
  }
  Seconds(0.5);
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (Log{"Player+Zone", "Player-Zone", "Zone+Player", "Zone-Player"}));
}

TEST_F(TriggerTest, EveryEnterIsMatchedByOneExitHoweverTheContactEnds) {
  struct Case {
    const char* name;
    std::function<void(TriggerTest&)> end;
    Log afterEnd;  // what the survivors hear, sorted
  };
  const Log both{"Player-Zone", "Zone-Player"};
  const std::vector<Case> cases = {
      {"teleported away", [](TriggerTest& t) { t.body->Teleport({10, 1, 0}); }, both},
      {"transform moved away", [](TriggerTest& t) { t.player->GetTransform().SetPosition({0, 1, 10}); }, both},
      {"zone disabled", [](TriggerTest& t) { t.zone->SetEnabled(false); }, both},
      {"player's collider disabled", [](TriggerTest& t) { t.player->GetComponent<engine::CapsuleCollider>()->SetEnabled(false); }, both},
      {"player deactivated", [](TriggerTest& t) { t.player->SetActive(false); }, both},
      {"zone deactivated", [](TriggerTest& t) { t.zone->Owner().SetActive(false); }, both},
      {"player destroyed", [](TriggerTest& t) { engine::Destroy(*t.player); }, both},
      {"zone destroyed", [](TriggerTest& t) { engine::Destroy(t.zone->Owner()); }, both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    log.clear();
    Build(0);
    Frames(3);
    std::sort(log.begin(), log.end());
    ASSERT_EQ(log, (Log{"Player+Zone", "Zone+Player"}));
    log.clear();
    c.end(*this);
    Seconds(0.5);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, c.afterEnd);
  }
}

TEST_F(TriggerTest, ReenablingAZoneWithThePlayerInsideEntersAgain) {
  Build(0);
  Frames(3);
  zone->SetEnabled(false);
  Frames(3);
  zone->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone+Player"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone-Player"), 1);
}

// A player standing still refits her capsule to her feet as she breathes: she stays in the zone
// until a reshape takes her out of it, by Refresh or by a field change taken up at the next step.
TEST_F(TriggerTest, AReshapedColliderKeepsItsContactsUntilItNoLongerOverlaps) {
  Build(1.2f);  // the capsule's rim just inside the zone's edge at x = 1
  Frames(3);
  ASSERT_EQ(log.size(), 2u);
  log.clear();
  auto& capsule = *player->GetComponent<engine::CapsuleCollider>();
  for (float radius : {0.35f, 0.3f, 0.4f}) {
    capsule.radius = radius;
    capsule.Refresh();
    Frames(2);
  }
  capsule.center.y = 0.05f;  // taken up by the step
  Frames(3);
  EXPECT_TRUE(log.empty()) << log.front();
  capsule.radius = 0.1f;  // now clear of the zone
  capsule.Refresh();
  Frames(3);
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (Log{"Player-Zone", "Zone-Player"}));
}

// Switches the zone it enters off at once, as a station does when a contestant sits down.
class TakesTheSeat : public engine::Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override { other.SetEnabled(false); }
};

// Which side hears first depends on the pair, so both sides take a turn at switching off.
TEST_F(TriggerTest, AListenerThatSwitchesTheOtherSideOffOnEnterStillLeavesEveryEnterMatched) {
  for (bool onPlayer : {true, false}) {
    SCOPED_TRACE(onPlayer ? "the player switches the zone off" : "the zone switches the player off");
    Restart();
    log.clear();
    Build(0);
    (onPlayer ? *player : zone->Owner()).AddComponent<TakesTheSeat>();
    Seconds(0.5);
    const auto count = [&](const char* s) { return std::count(log.begin(), log.end(), s); };
    EXPECT_FALSE((onPlayer ? static_cast<engine::Component&>(*zone) : *player->GetComponent<engine::CapsuleCollider>()).Enabled());
    EXPECT_EQ(count("Player+Zone"), count("Player-Zone"));
    EXPECT_EQ(count("Zone+Player"), count("Zone-Player"));
    EXPECT_GE(count(onPlayer ? "Player+Zone" : "Zone+Player"), 1);  // the one that switched off heard the enter
  }
}

TEST_F(TriggerTest, OnlyPairsWithABodyReportAndABodyDoesNotTriggerItsOwnZone) {
  Build(5);
  // Scenery overlapping the zone, and a trigger carried by the player itself.
  Box("Counter", {0, 0.5f, 0}, {1, 1, 1}).Owner().AddComponent<TriggerLog>(log);
  SceneObject& aura = W().CreateObject("Aura", player);
  aura.AddComponent<engine::SphereCollider>().isTrigger = true;
  aura.AddComponent<TriggerLog>(log);
  Seconds(0.5);
  EXPECT_TRUE(log.empty());
  body->Teleport({0, 1, 0});  // into the zone, aura and all
  Seconds(0.2);
  std::sort(log.begin(), log.end());
  // The zone hears the player's body and its aura; the aura also overlaps the counter.
  EXPECT_EQ(log, (Log{"Aura+Counter", "Aura+Zone", "Counter+Aura", "Player+Counter", "Player+Zone", "Player+Zone",
                      "Zone+Aura", "Zone+Player"}));
}

}  // namespace
