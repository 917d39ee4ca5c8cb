// The salon map's questions: free pick-up slots, display items and stations for the bots, the
// unlock notice, the round reset, the spawn list by place; the zones and the see-through walls.
#include <set>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "salon/booths/booth.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/map/hide_object_system.h"
#include "salon/map/map_navigator.h"
#include "salon/map/random_pos.h"
#include "salon/map/switch_transparent_material.h"
#include "salon/stations/customize_item.h"
#include "support/engine_fixture.h"

namespace {

// Asks a MapNavigator for spots, stations and display items on a small hand-built scene, then
// tries the zones and walls without any map. The helpers write straight into the map's public
// lists, which its queries then read. Expected results are compared by address, so a test learns
// exactly which object was chosen. Scene objects own the components and the tests hold bare
// references; a destroyed object counts as gone only after a frame has run.
class MapNavigatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = &engine::CreateObject("map").AddComponent<MapNavigator>();
  }

  // `count` room spawn points along x, each with a slot.
  void Spawns(int count) {
    // The spots stand 10 apart while a draw moves at most 3 along an axis, so a point near one
    // spot cannot be taken for a point near its neighbour.
    for (int i = 0; i < count; ++i) {
      auto& spot = engine::CreateObject("spot");
      spot.GetTransform().SetPosition({float(i) * 10, 0, 0});
      spot.AddComponent<RandomPos>();
      map->randomPos.push_back(spot);
    }
  }

  // Two calls with the same kind and id give two separate items, both listed under that kind. The
  // scene object owns the item.
  ClothingDisplayItem& Display(ItemType type, const char* id) {
    // Built hidden, so that it first checks its lock as a bought-with-gold item.
    auto& object = engine::CreateObject("display");
    object.SetActive(false);
    auto& item = object.AddComponent<ClothingDisplayItem>();
    item.itemType = type;
    item.itemId = id;
    item.unlockBy = UnlockBy::Gold;
    item.price = 500;
    // Showing the object comes after kind, id and price are set, because the lock check runs on
    // what those fields hold at that moment.
    object.SetActive(true);
    // This is a copy of the kind's list. Adding to it changes nothing in the map until it is
    // written back below.
    auto list = map->clothingDisplayItem.GetValueByKey(type);
    list.push_back(&item);
    map->clothingDisplayItem.SetValueByKey(type, list, true);
    return item;
  }

  // The station goes into the list of its kind and into the flat list of stations, so a test need
  // not know which of the two a query or the reset walks.
  CustomizeItem& Station(CustomizeType type) {
    auto& station = engine::CreateObject("station").AddComponent<CustomizeItem>();
    station.customizeType = type;
    map->customizeItem[type].push_back(&station);
    map->customizeItems.push_back(&station);
    return station;
  }

  // Owned by its scene object. It dangles once the map has been destroyed, as the unlock listener
  // test does.
  MapNavigator* map = nullptr;
};

// Eight spots less the one at index 5 leave seven to offer, so seven calls use them up and the
// eighth must come back without a slot.
TEST_F(MapNavigatorTest, PickUpSlotsSkipThePlayersStartAndStayTakenUntilFreed) {
  Spawns(8);
  auto& pickUp = engine::CreateObject("pickUp");
  std::set<RandomPos*> handed;
  for (int i = 0; i < 7; ++i) {
    RandomPos* slot = nullptr;
    const glm::vec3 at = map->RandomPosRandomOffest(pickUp, slot);
    ASSERT_NE(slot, nullptr) << "pick-up " << i;
    EXPECT_TRUE(handed.insert(slot).second) << "a taken slot was offered again";
    EXPECT_NE(&slot->Owner(), map->randomPos[5].TryGet());
    EXPECT_TRUE(slot->HasObj());
    const glm::vec3 d = at - slot->GetTransform().Position();  // no mesh: the point as drawn
    // The bound holds for each axis, not as a radius: for the spot at x 20 anything from 17 to 23
    // passes, and so does an offset of (3, 3).
    EXPECT_LE(std::abs(d.x), 3.f);
    EXPECT_LE(std::abs(d.z), 3.f);
    EXPECT_EQ(d.y, 0.f);
  }
  // Every slot taken: a point, but no slot.
  RandomPos* none = reinterpret_cast<RandomPos*>(1);
  map->RandomPosRandomOffest(pickUp, none);
  // The pointer went in as a non-null dummy, so null here shows that the call wrote it and did not
  // just leave it alone.
  EXPECT_EQ(none, nullptr);
  // A freed slot is the only one left to offer.
  RandomPos* freed = *handed.begin();
  // The set is ordered by address, so this is an arbitrary one of the seven. Any of them serves,
  // since the other six stay taken.
  freed->RemoveObj();
  RandomPos* again = nullptr;
  map->RandomPosRandomOffest(pickUp, again);
  EXPECT_EQ(again, freed);
}

TEST_F(MapNavigatorTest, PickUpSpotsArePulledOntoTheWalkableGround) {
  auto& ground = engine::CreateObject("ground");
  ground.AddComponent<engine::MeshRenderer>().mesh = engine::MakePlane({6, 6});
  auto& surface = ground.AddComponent<engine::NavSurface>();
  // Built by hand, so that success can be asserted and the surface is ready before the first query
  // without running a frame.
  surface.autoBuild = false;
  ASSERT_TRUE(surface.Build());
  Spawns(7);  // slots at x 0, 10, .., 60; the ground covers x -3..3 only
  auto& pickUp = engine::CreateObject("pickUp");
  // Seven spots less index 5 leave six, so six calls visit each of them once, the one at x 0
  // included.
  for (int i = 0; i < 6; ++i) {
    RandomPos* slot = nullptr;
    const glm::vec3 at = map->RandomPosRandomOffest(pickUp, slot);
    ASSERT_NE(slot, nullptr);
    const glm::vec3 from = slot->GetTransform().Position();
    // The spot at x 10 falls in neither branch: its draws land at x 7 to 13, which is 4 to 10
    // units from the ground's edge, and nothing is asserted about them.
    if (from.x == 0) {
      EXPECT_LE(std::abs(at.x), 3.f) << "on the ground";
      EXPECT_LE(std::abs(at.z), 3.f);
    } else if (from.x >= 20) {
      EXPECT_LE(std::abs(at.x - from.x), 3.f) << "too far from the ground: kept as drawn";
    }
  }
}

TEST_F(MapNavigatorTest, BotsGetAFreeStationOfTheirTypeOrNone) {
  CustomizeItem& first = Station(CustomizeType::HairSalon);
  CustomizeItem& second = Station(CustomizeType::HairSalon);
  // The only MakeUp station is taken from the start. That makes it the case of a kind with no free
  // station, while Body below is the case of a kind with no station.
  Station(CustomizeType::MakeUp).userType = UserType::Bot;
  EXPECT_EQ(map->TargetCustomize(CustomizeType::HairSalon), &first);
  // A station taken by the player is passed over just like one taken by a bot.
  first.userType = UserType::Player;
  EXPECT_EQ(map->TargetCustomize(CustomizeType::HairSalon), &second);
  second.userType = UserType::Bot;
  EXPECT_EQ(map->TargetCustomize(CustomizeType::HairSalon), nullptr);
  EXPECT_EQ(map->TargetCustomize(CustomizeType::MakeUp), nullptr);
  EXPECT_EQ(map->TargetCustomize(CustomizeType::Body), nullptr);
}

TEST_F(MapNavigatorTest, DisplayItemsAreFoundByKindAndId) {
  ClothingDisplayItem& a = Display(ItemType::Dress, "03");
  ClothingDisplayItem& b = Display(ItemType::Dress, "07");
  // Same id as b but another kind: a search by id alone could return this one.
  Display(ItemType::Shirt, "07");
  EXPECT_EQ(map->TargetClothingDisplayItem(ItemType::Dress, "07"), &b);
  EXPECT_EQ(map->TargetClothingDisplayItem(ItemType::Dress, "99"), nullptr);
  EXPECT_EQ(map->TargetClothingDisplayItem(ItemType::Hat, "07"), nullptr);
  EXPECT_EQ(map->TargetClothingDisplayItem(ItemType::Hat), nullptr);
  std::set<ClothingDisplayItem*> drawn;
  // Without an id the item is drawn at random. If both are equally likely, 64 draws miss one of
  // them with a chance of 1 in 2^63, so the test does not flicker.
  for (int i = 0; i < 64; ++i) drawn.insert(map->TargetClothingDisplayItem(ItemType::Dress));
  EXPECT_EQ(drawn, (std::set<ClothingDisplayItem*>{&a, &b}));
  engine::Destroy(a.Owner());
  Frames(1);
  // The test does not take the destroyed item out of the list. If it could still be drawn evenly,
  // 16 draws would all miss it only once in 65536 runs.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(map->TargetClothingDisplayItem(ItemType::Dress), &b) << "a destroyed item is absent";
}

// The name has no separator: "Hair30" is kind Hair, id 30.
TEST_F(MapNavigatorTest, AnUnlockNoticeUnlocksEveryDisplayOfThatItemOnly) {
  ClothingDisplayItem& hair30 = Display(ItemType::Hair, "30");
  // Same kind and id as hair30, so a notice that stopped at the first match would leave this one
  // locked.
  ClothingDisplayItem& twin = Display(ItemType::Hair, "30");
  ClothingDisplayItem& hair31 = Display(ItemType::Hair, "31");
  ClothingDisplayItem& shirt30 = Display(ItemType::Shirt, "30");
  ClothingDisplayItem& bow05 = Display(ItemType::Bow, "05");
  // Bow05 and Bigbow05 end alike but for the case of one letter, so comparing only the tail of a
  // name could unlock the wrong item.
  ClothingDisplayItem& bigbow05 = Display(ItemType::Bigbow, "05");
  // An empty name, an id without a kind, and two names that match no display listed here must all
  // pass without effect.
  for (const char* ignored : {"", "30", "Hat30", "Nothing30"}) ItemEvent::UnlockItem(ignored);
  for (auto* item : {&hair30, &twin, &hair31, &shirt30, &bow05, &bigbow05}) EXPECT_FALSE(item->Unlocked());
  ItemEvent::UnlockItem("Hair30");
  ItemEvent::UnlockItem("Bow05");
  EXPECT_TRUE(hair30.Unlocked());
  EXPECT_TRUE(twin.Unlocked());
  EXPECT_TRUE(bow05.Unlocked());
  EXPECT_FALSE(hair31.Unlocked());
  EXPECT_FALSE(shirt30.Unlocked());
  EXPECT_FALSE(bigbow05.Unlocked());
}

// The display outlives the map, so its lock can still be read after the notice. A listener left
// behind would act on a destroyed map.
TEST_F(MapNavigatorTest, TheUnlockListenerEndsWithTheMap) {
  ClothingDisplayItem& hair = Display(ItemType::Hair, "30");
  engine::Destroy(map->Owner());
  Frames(1);
  ASSERT_FALSE(hair.Unlocked()) << "before";
  ItemEvent::UnlockItem("Hair30");
  EXPECT_FALSE(hair.Unlocked());
}

TEST_F(MapNavigatorTest, ResetEndsEveryServiceAndEveryOutline) {
  CustomizeItem& hair = Station(CustomizeType::HairSalon);
  CustomizeItem& body = Station(CustomizeType::Body);
  hair.userType = UserType::Player;
  body.userType = UserType::Bot;
  auto& zone = hair.Owner().AddComponent<engine::BoxCollider>();
  // Turned off first, so that finding it on afterwards can only be the work of the reset. The Body
  // station is given no collider, and the reset must cope with that too.
  zone.SetEnabled(false);
  hair.coll = &zone;
  map->MapReset();
  EXPECT_EQ(hair.userType, UserType::None);
  EXPECT_EQ(body.userType, UserType::None);
  EXPECT_TRUE(zone.Enabled());
}

TEST_F(MapNavigatorTest, TheSpawnListFollowsWhereThePlayerIs) {
  Spawns(6);
  auto& lobby = engine::CreateObject("lobbySpot");
  map->randomPosInLobby = {lobby};
  // Addresses are compared because rpos() hands out the list itself, not a copy with equal
  // contents.
  EXPECT_EQ(&map->rpos(), &map->randomPosInLobby);
  EXPECT_FALSE(MapNavigator::InRoom());
  map->inRoom = true;
  EXPECT_EQ(&map->rpos(), &map->randomPos);
  EXPECT_TRUE(MapNavigator::InRoom());
}

class ZonesTest : public EngineTest {};

// The trigger handlers are called directly instead of moving bodies through physics, which fixes
// the exact order of entries and exits.
TEST_F(ZonesTest, AZoneShowsItsSceneryByWhetherThePlayerIsInside) {
  auto& system = engine::CreateObject("zones").AddComponent<HideObjectSystem>();
  auto& inside = engine::CreateObject("insideZone").AddComponent<ColliderCheck>();
  auto& outside = engine::CreateObject("outsideZone").AddComponent<ColliderCheck>();
  // With this flag a zone shows its scenery while the player is inside and hides it when she
  // leaves. The other zone lacks it and works the opposite way round.
  inside.triggerExit = true;
  auto& near = engine::CreateObject("near");
  auto& far = engine::CreateObject("far");
  inside.objs = {near};
  outside.objs = {far};
  system.colliders = {&inside, &outside};
  Frames(1);
  auto& player = engine::CreateObject("player");
  player.SetTag("Player");
  auto& body = player.AddComponent<engine::SphereCollider>();
  auto& bystander = engine::CreateObject("bot").AddComponent<engine::SphereCollider>();

  inside.OnTriggerEnter(bystander);
  EXPECT_FALSE(inside.show()) << "only the player counts";
  inside.OnTriggerEnter(body);
  EXPECT_TRUE(near.ActiveSelf());
  EXPECT_TRUE(far.ActiveSelf());
  outside.OnTriggerEnter(body);
  EXPECT_TRUE(near.ActiveSelf());
  EXPECT_FALSE(far.ActiveSelf());
  inside.OnTriggerExit(body);
  EXPECT_FALSE(near.ActiveSelf());
  outside.OnTriggerExit(body);
  // Leaving one zone changes only that zone's scenery; the other's stays hidden.
  EXPECT_FALSE(near.ActiveSelf());
  EXPECT_TRUE(far.ActiveSelf());
}

TEST_F(ZonesTest, AWallSwapsItsWholeMaterialListBothWays) {
  auto& wall = engine::CreateObject("wall");
  auto& renderer = wall.AddComponent<engine::MeshRenderer>();
  auto a = std::make_shared<engine::Material>(), b = std::make_shared<engine::Material>();
  auto c = std::make_shared<engine::Material>();
  renderer.materials = {a, b};
  auto& see = wall.AddComponent<SwitchTransparentMaterial>();
  see.mesh = &renderer;
  see.originalMaterial = {a, b};
  see.transparentMaterial = {c};
  see.SetTransparentMaterial();
  // Shared pointers compare by identity, so this needs the very same materials in the same order.
  // Going from two entries to one shows that the list is replaced whole, not slot by slot.
  EXPECT_EQ(renderer.materials, (std::vector<std::shared_ptr<engine::Material>>{c}));
  see.SetOriginalMaterial();
  EXPECT_EQ(renderer.materials, (std::vector<std::shared_ptr<engine::Material>>{a, b}));
}

}  // namespace
