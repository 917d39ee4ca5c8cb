// The body machine's door sequences and what a station's user and zone go through with and
// without a door.
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "salon/stations/customize_item.h"
#include "salon/stations/operating_room.h"
#include "support/engine_fixture.h"

namespace {

// Steps an OperatingRoom through simulated time and samples door angle, peg height, lamps, sparkle
// and the order of its callbacks. Closing takes one second for the door and then one for the peg;
// opening runs the peg first and the door second, so a whole sequence lasts two seconds. The
// Station tests put a CustomizeItem on top and check when its user and its trigger zone change,
// with that machine as its door or with none. A tick of 1/64 has an exact binary form, so adding
// up ticks brings no rounding error.
constexpr double kTick = 1.0 / 64;  // every time of the sequences is a whole number of ticks
constexpr float kTop = 1.6f, kBottom = 0.4f;

class Machine : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& root = engine::CreateObject("BodyMachine");
    room = &root.AddComponent<OperatingRoom>();
    door = &engine::CreateObject("door", &root);
    // The door starts open, so that Close has a swing to make.
    door->GetTransform().SetLocalEulerAngles(OperatingRoom::kDoorOpen);
    peg = &engine::CreateObject("peg", &root);
    // The peg stands off the markers in x and z, so copying a marker's whole position instead of
    // its height would show.
    peg->GetTransform().SetPosition({0.3f, kTop, 0.2f});
    auto& top = engine::CreateObject("topPos", &root);
    top.GetTransform().SetPosition({0, kTop, 0});
    auto& bottom = engine::CreateObject("bottomPos", &root);
    bottom.GetTransform().SetPosition({0, kBottom, 0});
    room->door = door;
    room->peg = peg;
    room->topPos = &top;
    room->bottomPos = &bottom;
    // The order matters: Lamps() prints one digit per lamp in this order, so "100" is idle, "010"
    // busy and "001" opening.
    for (const char* name : {"idle", "busy", "opening"}) {
      lamps.push_back(&engine::CreateObject(name, &root));
      room->ledObj.push_back(lamps.back());
    }
    lamps[1]->SetActive(false);
    lamps[2]->SetActive(false);
    sparkle = &engine::CreateObject("sparkle", &root).AddComponent<engine::ParticleSystem>();
    sparkle->emitting = false;
    room->particleSystem = sparkle;
    Frames(1);
  }

  // Rounds to the nearest tick, so a time that is no multiple of 1/64 shifts slightly: 0.1 s is
  // 6.4 ticks and runs as 6.
  void Run(double seconds) {
    for (int n = static_cast<int>(seconds / kTick + 0.5); n > 0; --n) E().Step(kTick);
  }
  // Brings the angle into the range above -180 up to 180, so that an open door reads -160 even
  // when the transform reports 200.
  float DoorYaw() const {
    const float yaw = door->GetTransform().LocalEulerAngles().y;
    return yaw > 180 ? yaw - 360 : yaw;
  }
  float PegHeight() const { return peg->GetTransform().Position().y; }
  std::string Lamps() const {
    std::string s;
    for (auto* lamp : lamps) s += lamp->ActiveSelf() ? '1' : '0';
    return s;
  }
  // Records each action's name as it runs.
  TweenAnim::Action Note(std::string name) {
    return [this, name] { log.push_back(name); };
  }

  OperatingRoom* room = nullptr;
  engine::SceneObject* door = nullptr;
  engine::SceneObject* peg = nullptr;
  std::vector<engine::SceneObject*> lamps;
  engine::ParticleSystem* sparkle = nullptr;
  std::vector<std::string> log;
};

TEST_F(Machine, ClosingShutsTheDoorThenLowersThePegAtAnEvenPaceThenGoesBusy) {
  room->Close(Note("first"), Note("shut"), Note("last"));
  EXPECT_EQ(log, std::vector<std::string>{"first"}) << "the first action runs at once";
  Run(0.5);
  // Halfway through the swing the door must have left both ends; the exact angle depends on the
  // easing and is left open.
  EXPECT_LT(DoorYaw(), -1);
  EXPECT_GT(DoorYaw(), -159);
  EXPECT_FLOAT_EQ(PegHeight(), kTop);
  Run(0.5);
  EXPECT_NEAR(DoorYaw(), 0, 0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "shut"}));
  Run(0.5);
  EXPECT_NEAR(PegHeight(), (kTop + kBottom) / 2, 0.02f) << "constant speed";
  EXPECT_NEAR(peg->GetTransform().Position().x, 0.3f, 1e-5f) << "only the height moves";
  EXPECT_EQ(Lamps(), "100");
  EXPECT_FALSE(sparkle->emitting);
  Run(0.5);
  EXPECT_NEAR(PegHeight(), kBottom, 1e-4f);
  EXPECT_EQ(Lamps(), "010");
  EXPECT_TRUE(sparkle->emitting);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "shut", "last"}));
  EXPECT_FALSE(room->Running());
}

TEST_F(Machine, OpeningStopsTheSparkleRaisesThePegThenSwingsTheDoorOpen) {
  // Empty actions are allowed, and the sequence still runs its full two seconds.
  room->Close({}, {}, {});
  Run(2);
  room->Open(Note("first"), Note("swing"), Note("last"));
  // No tick has run since Open, so the sparkle, the lamp and the first action all have to change
  // inside the call.
  EXPECT_FALSE(sparkle->emitting);
  EXPECT_EQ(Lamps(), "001") << "the opening lamp lights at once";
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  Run(0.5);
  EXPECT_NEAR(PegHeight(), (kTop + kBottom) / 2, 0.02f);
  EXPECT_NEAR(DoorYaw(), 0, 0.01f) << "the door waits for the peg";
  Run(0.5);
  EXPECT_NEAR(PegHeight(), kTop, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "swing"}));
  Run(1);
  EXPECT_NEAR(DoorYaw(), -160, 0.01f);
  EXPECT_EQ(Lamps(), "100");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "swing", "last"}));
}

TEST_F(Machine, ANewSequenceFinishesTheRunningOneWithAllItsActions) {
  room->Close(Note("first"), Note("shut"), Note("closed"));
  Run(0.25);
  room->Open({}, Note("swing"), Note("open"));
  // Close was cut off at 0.25 s, yet its two outstanding actions run in order inside the Open
  // call, before any tick.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "shut", "closed"}));
  Run(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "shut", "closed", "swing", "open"}));
  EXPECT_NEAR(DoorYaw(), -160, 0.01f);
  EXPECT_NEAR(PegHeight(), kTop, 1e-4f);
  EXPECT_EQ(Lamps(), "100");
  // A finished close leaves the sparkle on and the busy lamp lit, so Open must apply its own state
  // after completing the old sequence, not before.
  EXPECT_FALSE(sparkle->emitting);
}

class Station : public Machine {
 protected:
  // The collider is added before the station, and the door is set before the frame runs, so both
  // are in place when the station first runs. Without a door, `anim` keeps its default.
  CustomizeItem& Make(bool withDoor) {
    auto& o = engine::CreateObject(withDoor ? "Body" : "HairSalon");
    auto& zone = o.AddComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    auto& station = o.AddComponent<CustomizeItem>();
    if (withDoor) station.anim = room;
    Frames(1);
    return station;
  }
  // Also false when the station has no collider at all, which is why the first test asserts `coll`
  // before relying on it.
  static bool ZoneOn(const CustomizeItem& s) { return s.coll && s.coll->Enabled(); }
};

TEST_F(Station, WithoutADoorThePlayersServiceEndsAndFreesTheStationAtOnce) {
  CustomizeItem& station = Make(false);
  ASSERT_TRUE(station.coll) << "the zone is taken from the station's own object";
  station.UseService(UserType::Player);
  EXPECT_EQ(station.userType, UserType::Player);
  EXPECT_FALSE(ZoneOn(station));
  station.AnimUseService(Note("sub"));
  station.EndService(Note("last"), Note("sub"));
  EXPECT_EQ(station.userType, UserType::None);
  EXPECT_TRUE(ZoneOn(station));
  // Longer than a whole door sequence, so an action that was merely delayed would turn up in the
  // log.
  Run(3);
  EXPECT_TRUE(log.empty()) << "without a door no action runs";
}

TEST_F(Station, AtTheBodyMachineABotStaysUntilTheDoorIsOpenAgain) {
  CustomizeItem& station = Make(true);
  station.UseService(UserType::Bot);
  station.AnimUseService(Note("neutral body"));
  Run(1);
  EXPECT_EQ(log, std::vector<std::string>{"neutral body"}) << "once the door is shut";
  // Lets the peg reach the bottom. Ending the service earlier would cut into a closing sequence
  // that is still running.
  Run(1);
  // The first argument runs last: "reshape" comes after one second, when the peg is up, and
  // "wander" after two, when the door is open.
  station.EndService(Note("wander"), Note("reshape"));
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"neutral body", "reshape"}));
  EXPECT_EQ(station.userType, UserType::Bot) << "taken while the door swings";
  EXPECT_FALSE(ZoneOn(station));
  Run(1);
  EXPECT_EQ(station.userType, UserType::None);
  EXPECT_TRUE(ZoneOn(station));
  EXPECT_EQ(log, (std::vector<std::string>{"neutral body", "reshape", "wander"}));
}

TEST_F(Station, ThePlayersServiceAtTheOpenMachineStillTakesTheOpeningSequence) {
  CustomizeItem& station = Make(true);
  station.UseService(UserType::Player);
  // AnimUseService was never called, so the door is still open here, and the station is
  // nevertheless held for the full two seconds.
  station.EndService({}, {});
  Run(1.9);
  EXPECT_EQ(station.userType, UserType::Player);
  // 1.9 s rounds to 122 ticks and 0.1 s to 6, together 128 ticks or exactly 2 s, the moment the
  // opening ends.
  Run(0.1);
  EXPECT_EQ(station.userType, UserType::None);
  EXPECT_TRUE(ZoneOn(station));
}

}  // namespace
