// A rival in a small room: the salon's floor and its real stations (the body machine with its
// door), one shirt on display, and the five rivals as the game builds them, all but the first
// kept out. The rival walks on the real walkable ground; what it does is watched frame by frame.
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "character/character_so.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/anim_mannequin.h"
#include "engine/assets/asset_store.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/map/map_navigator.h"
#include "salon/stations/customize_item.h"
#include "salon/stations/operating_room.h"
#include "scenes/character_fixture.h"
#include "scenes/contestants/bots.h"
#include "scenes/places/places.h"
#include "scenes/salon/room_nav.h"
#include "scenes/salon/stations.h"

namespace {

template <class T>
std::shared_ptr<T> Load(engine::AssetStore& store, const std::string& key) {
  auto handle = store.LoadAsync<T>(key);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AssetStatus::Succeeded) throw std::runtime_error(key + ": " + handle.Error());
  return handle.Result();
}

constexpr glm::vec3 kShirtAt{0, 0, 0};
constexpr glm::vec3 kStart{-6, 0, 6};

class BotRoom : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    for (int h = 1; h <= 60; ++h) items[fmt::format("Hair{:02}", h)] = {};
    items["Shirt05"] = {};
    engine::AssetStore& store = E().Assets();
    for (const auto& [item, made] : items)
      for (const char* rig : {"Female", "Male"}) {
        const std::string key = "models/items/" + std::string(rig) + "/" + item.substr(0, item.size() - 2) + "/" + item;
        if (!store.Locate(key)) store.Register({key, "", "tables/BodyRanges.json", "model", {}});
      }
    scenes::CharacterParts parts;
    scenes::ReadSkeletonTable(doll::ReadFile(doll::BakedContent() / "models/skeleton.json"), "skeleton.json", parts.doll);
    parts.doll.graph = Load<engine::AnimGraph>(store, "clips/Doll.graph");
    parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
    parts.doll.ranges = store.LoadData<BodyRanges>("BodyRanges");
    for (auto [gender, key] : {std::pair{GenderType::Female, "models/rigs/Female"}, std::pair{GenderType::Male, "models/rigs/Male"},
                               std::pair{GenderType::WeirdFemale, "models/rigs/WeirdFemale"}})
      parts.models[gender] = Load<engine::Model>(store, key);

    engine::World::BuildScope scope(W());
    engine::SceneObject& world = W().CreateObject("World");
    map = &W().CreateObject("Map").AddComponent<MapNavigator>();
    scenes::AddNavFloor(world, scenes::kSalonFloor);
    engine::SceneObject& room = W().CreateObject("Room", &world);
    scenes::BuildStations(room, *map);
    engine::SceneObject& shirt = W().CreateObject("Shirt05", &room);
    shirt.GetTransform().SetPosition(kShirtAt);
    display = &shirt.AddComponent<ClothingDisplayItem>();
    display->itemType = ItemType::Shirt;
    display->itemId = "05";
    map->clothingDisplayItem.Add(ItemType::Shirt, {engine::Ref<ClothingDisplayItem>(*display)});
    for (glm::vec3 p : {glm::vec3(6, 0, 6), glm::vec3(6, 0, -6), glm::vec3(-4, 0, 6)}) {
      engine::SceneObject& point = W().CreateObject("roomPoint", &room);
      point.GetTransform().SetPosition(p);
      map->randomPos.emplace_back(point);
    }
    BotModifyManager* manager = nullptr;
    bots = scenes::BuildBots(world, parts, manager);
    for (std::size_t i = 1; i < bots.size(); ++i) bots[i]->Owner().SetActive(false);
    bot = bots[0];
  }

  // The lobby set-up runs out (shape, then wandering), then the round starts: the plan, the stop,
  // the spawn spot and the walk, as the round driver does it.
  void StartRound(const DictionaryLite<ItemType, int>& plan) {
    Settle();
    Seconds(2);
    Settle();
    map->inRoom = true;
    bot->StartTheme(plan);
    bot->StopRandomMove();
    bot->Owner().GetTransform().SetPosition(kStart);
    bot->StartRandomMove();
  }

  CustomizeItem& Station(CustomizeType type) { return *map->customizeItem[type].front(); }
  glm::vec3 Where() const { return bot->Owner().GetTransform().Position(); }
  float FlatDistance(glm::vec3 a, glm::vec3 b) const { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

  // Steps frames until `done` holds (true) or `seconds` passed (false); `done` sees every frame.
  template <class Done>
  bool StepUntil(Done done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      Frames(1);
      if (done()) return true;
    }
    return false;
  }
  double Now() { return E().GetClock().RealTime(); }

  MapNavigator* map = nullptr;
  ClothingDisplayItem* display = nullptr;
  std::vector<Bot*> bots;
  Bot* bot = nullptr;
};

// Sent to the hair salon, the rival walks there, sits at the seat for 5 s, then makes its tries:
// each takes the hair off, puts one on 0.5 s later and looks for 2 s; after the last it frees the
// chair, stands at the exit point and walks on.
TEST_F(BotRoom, HairSalonVisitSitsFiveSecondsThenTriesHairOffHalfASecondOnTwoSeconds) {
  DictionaryLite<ItemType, int> plan;
  plan.Add(ItemType::Hair, 1);
  StartRound(plan);
  CustomizeItem& salon = Station(CustomizeType::HairSalon);
  bot->UseCustomizeItem(CustomizeType::HairSalon);
  EXPECT_EQ(salon.userType, UserType::Bot) << "taken as the rival sets off";
  const glm::vec3 seat = salon.charP().GetTransform().Position();
  ASSERT_TRUE(StepUntil([&] { return FlatDistance(Where(), seat) < 0.01f; }, 20)) << "reaches the seat";
  const double seated = Now();
  EXPECT_FALSE(bot->agent->IsActiveAndEnabled()) << "the walkable ground does not pull it out of the chair";

  std::vector<double> off, on;
  int worn = bot->WornCount(ItemType::Hair);
  ASSERT_EQ(worn, 1) << "the lobby hair";
  ASSERT_TRUE(StepUntil(
      [&] {
        const int now = bot->WornCount(ItemType::Hair);
        if (now < worn) off.push_back(Now() - seated);
        if (now > worn) on.push_back(Now() - seated);
        worn = now;
        return salon.userType == UserType::None;
      },
      25));
  const double freed = Now() - seated;
  ASSERT_GE(off.size(), 3u);
  ASSERT_LE(off.size(), 5u);
  ASSERT_EQ(on.size(), off.size());
  constexpr double kSlack = 0.15;  // a frame or two, and the item's load
  for (std::size_t i = 0; i < off.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(off[i], 5 + 2.5 * static_cast<double>(i), kSlack);
    EXPECT_NEAR(on[i] - off[i], 0.5, kSlack);
  }
  EXPECT_NEAR(freed, 5 + 2.5 * static_cast<double>(off.size()), kSlack);
  EXPECT_TRUE(bot->HairVisited());
  Frames(2);
  EXPECT_EQ(bot->TargetCustomizeItem(), nullptr);
  EXPECT_NEAR(FlatDistance(Where(), salon.endP().GetTransform().Position()), 0, 0.3f) << "stands at the exit point";
  EXPECT_TRUE(bot->agent->IsActiveAndEnabled());
  EXPECT_TRUE(bot->agent->HasDestination()) << "walks on";
}

// With the body machine taken and only a shirt in the plan, the rival walks to the shirt on
// display, stops there, and wears it a second later.
TEST_F(BotRoom, BoothVisitWalksToTheDisplayAndPutsTheItemOn) {
  DictionaryLite<ItemType, int> plan;
  plan.Add(ItemType::Shirt, 1);
  StartRound(plan);
  Station(CustomizeType::Body).UseService(UserType::Player);
  bot->iskin = 99;
  std::optional<glm::vec3> wornAt;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (bot->WornCount(ItemType::Shirt) > 0) wornAt = Where();
        return wornAt.has_value();
      },
      40))
      << "wears the shirt";
  EXPECT_LT(FlatDistance(*wornAt, kShirtAt), 1.0f) << "put on at the display";
  EXPECT_GT(FlatDistance(kStart, kShirtAt), 5.0f) << "a walk, not a spawn beside it";
}

// A station in use sends the rival off wandering; once it is free again a later plan step takes
// the rival there.
TEST_F(BotRoom, TakenStationSendsTheBotWanderingAndItComesBackLater) {
  DictionaryLite<ItemType, int> plan;
  plan.Add(ItemType::Emotion, 1);
  StartRound(plan);
  Station(CustomizeType::Body).UseService(UserType::Player);
  CustomizeItem& makeUp = Station(CustomizeType::MakeUp);
  makeUp.UseService(UserType::Player);
  bot->UseCustomizeItem(CustomizeType::MakeUp);
  EXPECT_EQ(bot->TargetCustomizeItem(), nullptr);
  EXPECT_EQ(makeUp.userType, UserType::Player) << "the other user keeps it";
  Frames(3);
  EXPECT_TRUE(bot->agent->HasDestination()) << "wanders";
  EXPECT_GT(FlatDistance(bot->agent->Destination(), makeUp.Owner().GetTransform().Position()), 1.0f);
  Seconds(8);
  EXPECT_EQ(bot->TargetCustomizeItem(), nullptr) << "never heads for a taken station";
  makeUp.EndService(nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return makeUp.userType == UserType::Bot; }, 30)) << "a later step takes it there";
  EXPECT_EQ(bot->TargetCustomizeItem(), &makeUp);
}

// One visit to the body machine: the door shuts behind the rival and opens once; the reshape at
// the opening does not end the service again, so a user who steps in as the door frees the
// machine keeps it.
TEST_F(BotRoom, BodyMachineVisitOpensTheDoorOnceAndKeepsTheNextUser) {
  DictionaryLite<ItemType, int> plan;
  plan.Add(ItemType::Emotion, 1);
  StartRound(plan);
  CustomizeItem& machine = Station(CustomizeType::Body);
  auto* room = dynamic_cast<OperatingRoom*>(machine.anim.TryGet());
  ASSERT_NE(room, nullptr);
  engine::SceneObject& door = *room->door;
  const auto openness = [&] { return std::abs(door.GetTransform().LocalEulerAngles().y); };
  bot->UseCustomizeItem(CustomizeType::Body);
  int closings = 0, openings = 0;
  bool open = openness() > 150;
  ASSERT_TRUE(open) << "the machine waits with its door open";
  ASSERT_TRUE(StepUntil(
      [&] {
        const float a = openness();
        if (open && a < 5) {
          open = false;
          ++closings;
        } else if (!open && a > 155) {
          open = true;
          ++openings;
        }
        return machine.userType == UserType::None;
      },
      40))
      << "the visit ends";
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(bot->HasSwitchModifyPath()) << "reshaped";
  Frames(2);
  EXPECT_EQ(bot->TargetCustomizeItem(), nullptr);
  EXPECT_TRUE(bot->agent->IsActiveAndEnabled());
  EXPECT_LT(FlatDistance(Where(), machine.endP().GetTransform().Position()), 0.3f) << "left by the exit";
  machine.UseService(UserType::Player);
  EXPECT_FALSE(StepUntil([&] { return machine.userType != UserType::Player; }, 6))
      << "the rival's visit does not free the machine under its next user";
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(room->Running());
}

}  // namespace
