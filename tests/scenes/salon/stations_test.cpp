// The salon's stations as the room holds them (spots, points, zones, the service camera, the body
// machine's rig), the screens a service opens, and the worn-item list; with pictures of each in
// the build folder's kit-sheets/ for people to look at.
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/events/event_bus.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "events/item_event.h"
#include "salon/map/map_navigator.h"
#include "salon/stations/cabin_system.h"
#include "salon/stations/customize_item.h"
#include "salon/stations/item_using.h"
#include "salon/stations/operating_room.h"
#include "salon/ui/ui_manager.h"
#include "scenes/places/places.h"
#include "scenes/salon/station_screens.h"
#include "scenes/salon/station_worn_list.h"
#include "scenes/salon/stations.h"
#include "scenes/screens_fixture.h"

namespace {

// Portrait 9:16. OnScreen takes its aspect from this size and the pictures are rendered at it, so
// the fractions checked and the images saved describe the same frame.
constexpr glm::ivec2 kPhone{540, 960};

// Builds the stations into a bare room and an empty map. BuildStations fills the map's lists, and
// the tests reach the stations through those rather than through the room's tree.
class Stations : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    room = &engine::CreateObject("Room");
    map = &engine::CreateObject("Map").AddComponent<MapNavigator>();
    scenes::BuildStations(*room, *map);
  }

  // Where `p` lands on a portrait screen seen from `eye` with the service lens: fractions of the
  // width and height from the bottom left.
  static glm::vec2 OnScreen(const engine::SceneObject& eye, glm::vec3 p) {
    // Plain pinhole projection: the offset is turned into the eye's axes and divided by its depth,
    // then by the half-extent of the view at depth 1. A point straight ahead gives (0.5, 0.5), and
    // one at the top edge gives y = 1. It holds only for points in front of the eye, since local.z
    // is the divisor, and nothing is clamped, so a result outside 0 to 1 is off screen.
    const engine::Transform& t = eye.GetTransform();
    const glm::vec3 local = t.InverseTransformDirection(p - t.Position());
    const float half = std::tan(glm::radians(scenes::kServiceFieldOfView / 2));
    const float aspect = float(kPhone.x) / float(kPhone.y);
    return {0.5f + local.x / local.z / (2 * half * aspect), 0.5f + local.y / local.z / (2 * half)};
  }

  engine::SceneObject* room = nullptr;
  MapNavigator* map = nullptr;
};

TEST_F(Stations, EachStandsOnItsSpotWithItsZonePointsAndCamera) {
  // Must stop the test on a mismatch: the loop below pairs customizeItems[i] with
  // kStationSpots[i], so both the count and the order of the two have to agree.
  ASSERT_EQ(map->customizeItems.size(), std::size(scenes::kStationSpots));
  for (CustomizeType type : {CustomizeType::HairSalon, CustomizeType::MakeUp, CustomizeType::SkinTone, CustomizeType::Body}) {
    // customizeItem holds by type the stations open to bots, while customizeItems holds every one.
    // Each of these four kinds has exactly one open to bots.
    ASSERT_EQ(map->customizeItem[type].size(), 1u);
    EXPECT_EQ(map->customizeItem[type][0]->customizeType, type);
  }
  Frames(1);
  for (std::size_t i = 0; i < std::size(scenes::kStationSpots); ++i) {
    const scenes::StationSpot& spot = scenes::kStationSpots[i];
    CustomizeItem& s = *map->customizeItems[i];
    SCOPED_TRACE(s.Owner().Name());
    EXPECT_EQ(int(s.customizeType), spot.type);
    EXPECT_EQ(s.Owner().Tag(), "CustomizeItem");
    // Looks for this very station in its type's list, by address. A spot with forBots false must
    // still be in customizeItems yet be absent here.
    const bool listed = std::find(map->customizeItem[s.customizeType].begin(), map->customizeItem[s.customizeType].end(), &s) !=
                        map->customizeItem[s.customizeType].end();
    EXPECT_EQ(listed, spot.forBots);
    ASSERT_TRUE(s.coll) << "the zone is the station's own box";
    EXPECT_TRUE(s.coll->isTrigger);

    const glm::vec3 seat = s.charP().GetTransform().Position();
    // spot.at is a place on the floor plan: its y is the world's z, and the seat point lies at
    // height 0.
    EXPECT_NEAR(glm::distance(seat, glm::vec3(spot.at.x, 0, spot.at.y)), 0, 1e-4f);
    const glm::vec3 out = s.charP().GetTransform().Forward();
    const glm::vec3 expected = engine::QuatFromEuler({0, spot.facing, 0}) * glm::vec3(0, 0, 1);
    // A dot product of 0.999 allows about 2.5 degrees between the seat's forward and the yaw given
    // by spot.facing.
    EXPECT_GT(glm::dot(out, expected), 0.999f) << "the contestant faces the room";

    // The exit is clear of the zone by more than a walker's radius, straight out in front; a
    // walker heading for the station (a walker's radius is 0.3) touches the zone while still 0.9
    // short of the station's point.
    const glm::vec3 station = s.Owner().GetTransform().Position();
    const glm::vec3 zoneCentre = s.Owner().GetTransform().TransformPoint(s.coll->center);
    const glm::vec3 exit = s.endP().GetTransform().Position();
    // Distance from the station's point to the front face of the zone, along the way the
    // contestant faces: the centre's share plus half the depth. A centre 0.2 ahead with a depth of
    // 1.2 gives 0.8, which passes the 0.6 below and needs the exit more than 1.2 out.
    const float zoneFront = glm::dot(zoneCentre - station, out) + s.coll->size.z / 2;
    EXPECT_GT(glm::dot(exit - station, out) - zoneFront, 0.4f);
    // 0.9 less the walker's radius of 0.3: the zone has to reach at least 0.6 out, or a walker who
    // stops 0.9 short would never touch it.
    EXPECT_GT(zoneFront, 0.9f - 0.3f);
    EXPECT_GT(s.coll->size.x / 2, 0.9f - 0.3f) << "also from the side";
    EXPECT_LT(glm::dot(seat - zoneCentre, out), 0) << "the zone is in front of the seat";

    // The service camera: the contestant centred across, in the upper half between the panel
    // and the clock (over 0.8 of the height). A seated face is at about 1.35, a standing head's
    // top at 1.9.
    const engine::SceneObject& eye = s.camP();
    // Hair and make-up are done sitting, so the span checked runs from 0.55 to 1.35 above the seat
    // point; for the others it runs from the feet to 1.9.
    const bool seated = s.customizeType == CustomizeType::HairSalon || s.customizeType == CustomizeType::MakeUp;
    const glm::vec2 head = OnScreen(eye, seat + glm::vec3(0, seated ? 1.35f : 1.9f, 0));
    const glm::vec2 low = OnScreen(eye, seat + glm::vec3(0, seated ? 0.55f : 0, 0));
    EXPECT_NEAR(head.x, 0.5f, 0.02f);
    EXPECT_GT(head.y, 0.6f);
    EXPECT_LT(head.y, 0.81f);
    EXPECT_GT(low.y, 0.38f) << "the panel keeps to the lower part";
  }
}

// Walkers and taps find a station by its name: nothing else in the room may carry it (a model's
// own nodes are named after the model). The lamps and the mirror's bulbs glow.
TEST_F(Stations, OnlyTheStationCarriesItsNameAndTheLampsGlow) {
  std::map<std::string, int> named;
  std::vector<const engine::Material*> glowing;
  // A std::function because the walk calls itself for each child. It does not ask whether an
  // object is active, so names and materials on hidden objects count too.
  std::function<void(const engine::SceneObject&)> visit = [&](const engine::SceneObject& o) {
    ++named[o.Name()];
    if (const auto* r = o.GetComponent<engine::MeshRenderer>())
      for (const auto& m : r->materials)
        if (m->unlit) glowing.push_back(m.get());
    for (const engine::SceneObject* child : o.Children()) visit(*child);
  };
  visit(*room);
  for (const auto& s : map->customizeItems) EXPECT_EQ(named[s->Owner().Name()], 1) << s->Owner().Name();
  // A set, since several renderers may use materials of the same name. The comparison is exact: an
  // unlit material anywhere else in the room fails the test just as a missing one does.
  std::set<std::string> glowNames;
  for (const engine::Material* m : glowing) glowNames.insert(m->name);
  EXPECT_EQ(glowNames, (std::set<std::string>{"LampBusy_Lamp", "LampIdle_Lamp", "LampOpen_Lamp", "MakeUp_Bulbs", "SkinTone_Lamp"}));
}

TEST_F(Stations, TheBodyMachineIsRiggedOpenWithItsIdleLampLit) {
  CustomizeItem& body = *map->customizeItem[CustomizeType::Body][0];
  // The cast gives null both when the station has no anim and when it is of another kind, so the
  // assert covers the two cases before the rig is read.
  auto* machine = dynamic_cast<OperatingRoom*>(body.anim.TryGet());
  ASSERT_NE(machine, nullptr);
  for (auto& station : map->customizeItems) {
    if (station->customizeType == CustomizeType::Body) continue;
    EXPECT_FALSE(station->anim) << "only the body machine has a door";
  }
  // 200 degrees of local yaw is the door's open pose, the one the machine must be in before anyone
  // has used it.
  EXPECT_NEAR(machine->door->GetTransform().LocalEulerAngles().y, 200, 0.01f);
  ASSERT_EQ(machine->ledObj.size(), 3u);
  // Exactly one of the three lamps is on at rest, the first; a change to the order of ledObj would
  // light the wrong one.
  EXPECT_TRUE(machine->ledObj[0]->ActiveSelf());
  EXPECT_FALSE(machine->ledObj[1]->ActiveSelf());
  EXPECT_FALSE(machine->ledObj[2]->ActiveSelf());
  const float top = machine->topPos->GetTransform().Position().y, bottom = machine->bottomPos->GetTransform().Position().y;
  // The peg starts level with topPos, and the travel down to bottomPos has to be more than 1.5.
  EXPECT_NEAR(machine->peg->GetTransform().Position().y, top, 1e-4f);
  EXPECT_GT(top - bottom, 1.5f);
  // The hinge stays on the cabin's side as the door swings.
  const glm::vec3 hinge = machine->door->GetTransform().Position();
  // The door's own position is its hinge, the point it turns about. Within 0.7 of the contestant's
  // point it belongs to the cabin rather than to the free edge of the open door.
  EXPECT_LT(glm::distance(hinge, body.charP().GetTransform().Position()), 0.7f);
}

// Pictures: the row of stations from the room, and each kind from its own service camera.
TEST_F(Stations, Pictures) {
  auto& floor = engine::CreateObject("Floor");
  floor.GetTransform().SetPosition({-9, 0, 0});
  auto& shape = floor.AddComponent<engine::MeshRenderer>();
  shape.mesh = engine::MakePlane({14, 26});
  shape.materials = {std::make_shared<engine::Material>()};
  shape.materials[0]->baseColor = engine::Rgb(0xffe1ee);
  auto& sun = engine::CreateObject("Light");
  sun.GetTransform().SetEulerAngles({45, 60, 0});
  sun.AddComponent<engine::DirectionalLight>();
  auto& eye = engine::CreateObject("Camera");
  auto& lens = eye.AddComponent<engine::Camera>();
  lens.clearColor = engine::Rgb(0xf1e4fc);
  // The same lens that OnScreen assumes, so the service pictures show the framing the first test
  // measures.
  lens.fieldOfView = scenes::kServiceFieldOfView;
  Resize(kPhone);

  // Moves the one camera, then runs a frame before saving so that the picture is taken from the
  // new place.
  const auto shoot = [&](glm::vec3 at, glm::vec3 look, const std::string& name) {
    eye.GetTransform().SetPosition(at);
    eye.GetTransform().LookAt(look);
    Frames(1);
    Save(Picture(kPhone), "stations_" + name);
  };
  shoot({-3, 5.5f, -6}, {-12, 0.8f, -3}, "room_left");
  shoot({-3, 5.5f, 6}, {-12, 0.8f, 3}, "room_right");
  for (CustomizeType type : {CustomizeType::HairSalon, CustomizeType::MakeUp, CustomizeType::SkinTone, CustomizeType::Body}) {
    CustomizeItem& s = *map->customizeItem[type][0];
    // The service camera point is only a pose; the picture's camera takes over its position and
    // rotation instead of aiming at the contestant itself.
    eye.GetTransform().SetPosition(s.camP().GetTransform().Position());
    eye.GetTransform().SetRotation(s.camP().GetTransform().Rotation());
    Frames(1);
    Save(Picture(kPhone), "stations_service_" + s.Owner().Name());
  }
  auto* machine = dynamic_cast<OperatingRoom*>(map->customizeItem[CustomizeType::Body][0]->anim.TryGet());
  ASSERT_NE(machine, nullptr);
  // Shut with no callbacks, then given 2.2 seconds to move before the last picture. This comes
  // after the service pictures, which show the machine open.
  machine->Close({}, {}, {});
  Seconds(2.2);
  CustomizeItem& body = *map->customizeItem[CustomizeType::Body][0];
  // Lifted 0.8 above the service camera and aimed 1.4 above the contestant's point, to take in the
  // shut cabin.
  shoot(body.camP().GetTransform().Position() + glm::vec3(0, 0.8f, 0), body.charP().GetTransform().Position() + glm::vec3(0, 1.4f, 0),
        "body_shut");
}

class StationScreens : public ScreensTest {
 protected:
  // The UIManager comes first because both builders take it. The listener notes the type of every
  // ItemEvent in order, which lets a test check what a tap sent without any service running.
  void SetUp() override {
    ScreensTest::SetUp();
    ui = &Root().AddComponent<UIManager>();
    screens = scenes::BuildStationScreens(Root(), *ui);
    cabin = &scenes::BuildWornList(Root(), *ui);
    engine::Bus::Listen<ItemEvent>(ui, [this](const ItemEvent& e) { heard.push_back(e.EventType); });
    Resize(kPhone);
  }

  UIManager* ui = nullptr;
  CabinSystem* cabin = nullptr;
  // Keyed by the type that ShowUI and HideUI take, so one loop can open and close each panel in
  // turn.
  std::map<UIType, scenes::StationScreen> screens;
  std::vector<ItemEventType> heard;
};

TEST_F(StationScreens, EachStationPanelHasADoneButtonThatEndsTheService) {
  ASSERT_EQ(screens.size(), 4u);
  for (auto& [type, screen] : screens) {
    SCOPED_TRACE(screen.panel->Name());
    EXPECT_FALSE(screen.panel->ActiveSelf()) << "hidden until a service opens it";
    ui->ShowUI(type, 0.25f);
    // Twice the 0.25 seconds passed to ShowUI, so the panel has finished appearing before it is
    // looked at and tapped.
    PlayFrames(0.5);
    ASSERT_TRUE(Seen(screen.panel->Name() + "/doneBtn"));
    EXPECT_EQ(TextOf(screen.panel->Name() + "/doneBtn"), "Done");
    ExpectReadable(*screen.panel);
    if (type == UIType::HairStylePanel) Save(Picture(kPhone), "stations_done");
    // Emptied just before the tap: the comparison below is with the whole list, so an earlier
    // event, or a second one from the same tap, would fail it.
    heard.clear();
    TapNamed(screen.panel->Name() + "/doneBtn");
    EXPECT_EQ(heard, std::vector<ItemEventType>{ItemEventType::EndService});
    // Hidden at once and given a frame, so this panel does not cover the next one; Seen and
    // TapNamed need a control that is uncovered or on screen.
    ui->HideUI(type, 0);
    Frames(1);
  }
}

TEST_F(StationScreens, TheOutfitButtonOpensTheWornListInTheLowerScreen) {
  // Brings up the room's own controls, among them the WearingBtn tapped below.
  ui->ShowRoomUI();
  PlayFrames(0.1);
  EXPECT_FALSE(Seen("WearingPanel"));
  TapNamed("WearingBtn");
  PlayFrames(0.5);
  ASSERT_TRUE(Seen("WearingPanel/Card/closeBtn"));
  // With no item in the list yet, the object RemoveShit() returns must stay hidden.
  EXPECT_FALSE(cabin->RemoveShit()->ActiveSelf());
  // An empty sprite is enough here, as the checks concern text, touch sizes and events, not icons.
  engine::Sprite none;
  cabin->CreateUI(none, ItemType::Hat, "03", 2);
  cabin->CreateUI(none, ItemType::Dress, "11", 1);
  cabin->CreateUI(none, ItemType::Shoes, "02", 0);
  cabin->CreateUI(none, ItemType::Necklace, "05", 2);
  cabin->CreateUI(none, ItemType::Bow, "01", 1);
  PlayFrames(0.2);
  // The key is the item's type and id run together: Dress with "11" from the rows above makes
  // "Dress11".
  cabin->UISelect("Dress11");
  PlayFrames(0.2);
  ExpectReadable(cabin->Owner());
  Save(Picture(kPhone), "stations_worn_list");
  heard.clear();
  // The path names no particular item, so the test asks only that one tap sends a single
  // UnequipItem, not which item it is for.
  TapNamed("itemContent/row/unequipBtn");
  EXPECT_EQ(heard, std::vector<ItemEventType>{ItemEventType::UnequipItem});
  TapNamed("WearingPanel/Card/closeBtn");
  PlayFrames(0.5);
  EXPECT_FALSE(Seen("WearingPanel"));
}

}  // namespace
